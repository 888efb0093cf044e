/*
 * Swaps the pet's apparel for an animated mouth during the parrot game and undoes the swap
 * afterwards. startParrotGameOnClick finds the mouth in the breed's holder and keeps its Animator
 * in talkMouthObject; the talk and stop calls act on that and do nothing while it is empty.
 */
#include "game/minigames/parrotGameLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/talk/recordRepeatLogic.hpp"

namespace paw {

namespace {
void setShown(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}
} // namespace

void parrotGameLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("parrotGameStuff", parrotGameStuff);
    needs.need("glassesBaseAnimator", glassesBaseAnimator);
    needs.need("recordRepeatLogicS", recordRepeatLogicS);
}

// One flag drives both directions: the breed choice goes off as the game's objects come on, and
// the speech button takes no presses meanwhile.
void parrotGameLogic::showGameObjects(bool game) {
    parrotGameStuff->setActive(game);
    setShown(ChooseBreedHeadBody.get(), !game);
    setShown(MouthObjectGlasess.get(), game);
    if (speechRecognitionButton) speechRecognitionButton->setRaycastTarget(!game);
}

// Counts the holder's pieces and takes them all off; the last of them is the talking mouth.
engine::GameObject* parrotGameLogic::hideApparel(engine::GameObject* holder) {
    if (!holder) return nullptr;
    engine::Transform& pieces = holder->transform();
    for (size_t i = 0; i < pieces.childCount(); ++i) {
        ++countObjects;
        pieces.getChild(i)->gameObject().setActive(false);
    }
    // countObjects is only added to in the loop, so the caller must zero it first. Four pieces
    // leave it at 4 and child 3 is returned; a holder without children gives null.
    return countObjects > 0 ? &pieces.getChild(static_cast<size_t>(countObjects - 1))->gameObject() : nullptr;
}

void parrotGameLogic::startParrotGameOnClick() {
    countObjects = 0;
    showGameObjects(true);
    breedIs = ReturnInfo::getBreed;
    // Stays null for a breed that matches neither case or whose holder is unset: the game still
    // opens, but no mouth is switched on.
    engine::GameObject* holder = nullptr;
    if (breedIs == petvideo::bordercolli && Dog1Apperal) {
        Dog1Apperal->setActive(true);
        holder = Dog1Apperal.get();
    } else if (breedIs == petvideo::shibainu && Dog2Apperal) {
        Dog2Apperal->setActive(true);
        if (engine::Transform* models = Dog2Apperal->transform().getChild(0)) holder = &models->gameObject();
    }
    engine::GameObject* mouth = hideApparel(holder);
    if (!mouth) return;
    // hideApparel took the mouth off with the other pieces, so it goes back on here.
    mouth->setActive(true);
    talkMouthObject = mouth->getComponent<engine::Animator>();
}

void parrotGameLogic::endParrotGame() {
    recordRepeatLogicS->setWhenNeutral();
    showGameObjects(false);
    breedIs = ReturnInfo::getBreed;
    if (callResetDogApperal) callResetDogApperal->setBackDogApperal();
    // Comes after the apparel is set back, so the mouth ends hidden even if that call switched it
    // on.
    if (talkMouthObject) talkMouthObject->gameObject().setActive(false);
    recordRepeatLogic::overlayBackToStart(*glassesBaseAnimator);
}

void parrotGameLogic::startTalkingSetAnimation() {
    if (!talkMouthObject) return;
    // A stop that came while the mouth was still must not end the talking at once.
    talkMouthObject->resetTrigger("stop");
    talkMouthObject->setTrigger("talk");
}

void parrotGameLogic::stopTalkingSetAnimation() {
    if (!talkMouthObject) return;
    // Clears a talk not yet played, so the mouth does not start again after the stop.
    talkMouthObject->resetTrigger("talk");
    talkMouthObject->setTrigger("stop");
}

} // namespace paw
