#include "game/minigames/jigsaw/complexityRuvo.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

int complexityRuvo::complexityShare = 0;

void complexityRuvo::setComplexityOnClick() {
    if (gameScript) gameScript->is_end_go = false;
    if (loadingObject) loadingObject->setActive(true);
    const int id = static_cast<int>(complexityID);
    if (id >= 0 && id <= 2) complexityShare = id;
    if (settings) settings->SetComplexity(id);
    invoke("startGame", startDelay, [this] { startGame(); });
}

void complexityRuvo::startGame() {
    if (puzzleGame) puzzleGame->setActive(true);
    if (puzzleCamera) puzzleCamera->setOrthographicSize(startCameraSize);
}

} // namespace paw
