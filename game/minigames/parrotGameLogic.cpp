#include "game/minigames/parrotGameLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/talk/recordRepeatLogic.hpp"

namespace paw {

void parrotGameLogic::startParrotGameOnClick() {
    if (parrotGameStuff) parrotGameStuff->setActive(true);
    if (MouthObjectGlasess) MouthObjectGlasess->setActive(true);
}

void parrotGameLogic::endParrotGame() {
    if (recordRepeatLogicS) recordRepeatLogicS->setWhenNeutral();
    if (MouthObjectGlasess) MouthObjectGlasess->setActive(false);
    if (parrotGameStuff) parrotGameStuff->setActive(false);
}

void parrotGameLogic::startTalkingSetAnimation() {
    if (!talkMouthObject) return;
    // A stop that came while the mouth was still must not end the talking at once.
    talkMouthObject->resetTrigger("stop");
    talkMouthObject->setTrigger("talk");
}

void parrotGameLogic::stopTalkingSetAnimation() {
    if (!talkMouthObject) return;
    talkMouthObject->resetTrigger("talk");
    talkMouthObject->setTrigger("stop");
}

} // namespace paw
