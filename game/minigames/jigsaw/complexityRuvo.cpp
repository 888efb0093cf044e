/*
 * Starts a jigsaw at the clicked button's difficulty: the click shows the loading object and
 * stores the choice, and startGame follows after a delay.
 */
#include "game/minigames/jigsaw/complexityRuvo.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

void complexityRuvo::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("gameScript", gameScript);
    needs.need("loadingObject", loadingObject);
    needs.need("settings", settings);
    needs.need("puzzleGame", puzzleGame);
    needs.need("puzzleCamera", puzzleCamera);
}

void complexityRuvo::setComplexityOnClick() {
    gameScript->is_end_go = false;
    loadingObject->setActive(true);
    const int id = static_cast<int>(complexityID);
    // The shared value keeps its last valid difficulty when the ID is outside 0 to 2; the
    // preference takes the ID regardless.
    if (id >= 0 && id <= 2) complexityShare = id;
    settings->SetComplexity(id);
    invoke("startGame", startDelay, [this] { startGame(); });
}

void complexityRuvo::startGame() {
    puzzleGame->setActive(true);
    puzzleCamera->setOrthographicSize(startCameraSize);
}

} // namespace paw
