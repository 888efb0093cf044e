#include "game/minigames/jigsaw/restartPuzzle.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void restartPuzzle::onEnable() {
    showChoices();
    resetCam();
}

void restartPuzzle::showChoices() {
    bool allFinished = true;
    for (int c = 0; c < static_cast<int>(choices.size()); ++c) {
        const bool finished = ReturnInfo::puzzleGameVersionFinishedGET(c);
        allFinished = allFinished && finished;
        if (finished && socialMediaBtn) socialMediaBtn->setActive(true);
        if (const auto& button = choices[size_t(c)]) button->setActive(!finished);
    }
    // Kept once shown: a later restart never hides it.
    if (allFinished && youFinishedAllPuzzles) youFinishedAllPuzzles->setActive(true);
}

void restartPuzzle::resetCam() {
    if (!cameraSet) return;
    engine::Transform& t = cameraSet->transform();
    const auto at = t.position();
    t.setPosition({0, 0, at.z});
}

} // namespace paw
