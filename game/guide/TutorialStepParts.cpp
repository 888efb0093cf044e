/*
 * Gives the step tables short ways to reach the guide, the pet's voice, the hand and the touch
 * areas. Each helper looks its object up at the moment of the call, through lerpingGlobal or the
 * tutorial, and keeps nothing between calls. The lookups pass a missing object on as null, and
 * showBubble and petSays then do nothing.
 */
#include "game/guide/TutorialStepParts.hpp"

#include "engine/Collider2D.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaruTalksMain.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::tutorialParts {

namespace {
activateBreedTouch* touchRig(const StartTutorial& tutorial) {
    engine::GameObject* rig = tutorial.need("activateBreedTouchS");
    return rig ? rig->getComponent<activateBreedTouch>() : nullptr;
}

engine::GameObject* areaOf(engine::Collider2D* collider) {
    return collider ? &collider->gameObject() : nullptr;
}
} // namespace

zaruTalksMain* guide() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? &global->zaruScriptGet() : nullptr;
}

void showBubble(bool shown) {
    if (zaruTalksMain* zaru = guide()) zaru->zaruShowHideText(shown);
}

DogReactsToTalk* petVoice(const StartTutorial& tutorial) {
    // The reference held by the tutorial comes first; the lookup by name runs only when that is
    // empty.
    engine::GameObject* voice = tutorial.DogReactsToTalkObject.get();
    if (!voice) voice = tutorial.need("DogReactsToTalk");
    return voice ? voice->getComponent<DogReactsToTalk>() : nullptr;
}

void petSays(const StartTutorial& tutorial, std::string_view text) {
    if (DogReactsToTalk* voice = petVoice(tutorial)) voice->dogsaytext(std::string(text), false, 0, false);
}

void handAt(StartTutorial& tutorial, engine::GameObject* target, float dx, float dy, std::string_view gesture,
            float lifeSpan) {
    // Mind the order: lifeSpan is the last parameter of handAt but the second argument here.
    tutorial.objHandHelper(target, lifeSpan, dx, dy);
    if (!gesture.empty())
        if (lerpingGlobal* global = lerpingGlobal::Instance()) global->handHelpersetTriggerAnim(gesture);
}

engine::GameObject* headArea(const StartTutorial& tutorial) {
    activateBreedTouch* rig = touchRig(tutorial);
    return rig ? areaOf(rig->headColiderGet()) : nullptr;
}

engine::GameObject* bodyArea(const StartTutorial& tutorial) {
    activateBreedTouch* rig = touchRig(tutorial);
    return rig ? areaOf(rig->bodyColiderGet()) : nullptr;
}

void cancelPending(StartTutorial& tutorial) {
    // Timers and sequences are cancelled separately, so both calls are needed: a leftover of
    // either kind could still act during a later step.
    tutorial.cancelInvoke();
    tutorial.stopAllSequences();
}

} // namespace paw::tutorialParts
