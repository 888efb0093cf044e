/*
 * Clears away the pointing hands, turns on the canvas object, then hands the capture to
 * takePicture and plays the sound last. Every scene reference and lookup is tested on its own, so
 * a missing one skips only its own step.
 */
#include "game/rewards/photos/takeScreenshotLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/photos/takePicture.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void takeScreenshotLogic::takeScreenshot() {
    if (DogPlayLogic::tutorialRunning) return;
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelperNow();
    if (engine::GameObject* hand = world().find(oldTutorialHand)) hand->setActive(false);
    if (CanvasApperalAndStuff) CanvasApperalAndStuff->setActive(true);
    if (takePictureScript) takePictureScript->callThisToStartScreensShot();
    if (audioPlayIt) audioPlayIt->play();
}

} // namespace paw
