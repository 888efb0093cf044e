/*
 * Clears the home's leftovers when the jigsaw overlay is enabled: coin effects, clipboard,
 * platform canvases and the photo share window, each skipped when it is not set or not open.
 */
#include "game/minigames/jigsaw/handleWindowsPuzzle.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/rewards/events/ShownSteps.hpp"
#include "game/rewards/photos/takePicture.hpp"
#include "game/talk/saySuperPopularOnFocus.hpp"

namespace paw {

void handleWindowsPuzzle::onEnable() {
    for (const auto& effect : coinEffects)
        events::setShown(effect, false);
    if (clipboard && clipboard->CanvasEnable && clipboard->CanvasEnable->activeSelf()) clipboard->puzzleHide();
    for (const auto& canvas : platformCanvases)
        events::setShown(canvas, false);
    if (!photoShare) return;
    engine::GameObject* contents = photoShare->activateThis.get();
    // Inactive contents mean the window is already closed, so its close handler must not run.
    if (!contents || !contents->activeSelf()) return;
    photoShare->closeButtonCallThis();
    if (photoShare->enableSayPopScript) photoShare->enableSayPopScript->setEnabled(false);
    contents->setActive(false);
}

} // namespace paw
