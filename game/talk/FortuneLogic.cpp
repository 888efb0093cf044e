/*
 * Handles taps on the fortune ball: a tap clears the hand hint, checks for internet, then either
 * starts a listening turn through SpeakLogic or has the pet ask for a snack. The stored question
 * count decides between the two; the tap only reads it, and SpeechRecognizerVexa raises it when a
 * spoken question is taken up.
 */
#include "game/talk/FortuneLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/SpeakLogic.hpp"

namespace paw {

void FortuneLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("speakLogic", speakLogic);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("jumpAnimator", jumpAnimator);
}

void FortuneLogic::start() {
    ReturnInfo::deleteOnFirstRunFortune();
}

void FortuneLogic::onEnable() {
    invoke("delayHelper", handDelay, [this] { delayHelper(); });
}

void FortuneLogic::delayHelper() {
    if (lerpingGlobal* fx = lerpingGlobal::Instance())
        fx->showHandHelperInContinous(nullptr, &gameObject(), false, 0, false, true, 0, 0, false,
                                      &transform());
}

void FortuneLogic::sayStartFortune() {
    DogReactsToTalk::TalkOrFortune = 1;
    dogReactsToTalk->stopWhineSystem();
    dogReactsToTalk->exclusiveStopWhine();
    dogReactsToTalk->fortuneTellSay();
}

void FortuneLogic::onClickLogic() {
    // A tap may come before handDelay has run out; without this cancel the hand would still appear
    // after the tap.
    cancelInvoke("delayHelper");
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->hideHandHelper();
    const int asked = ReturnInfo::E3getInt("fortuneQreset", 0);
    if (!ReturnInfo::checkForInternet()) {
        if (engine::GameObject* holder = world().find(sceneObjects::noInternetFind);
            holder && holder->transform().childCount() > 0)
            holder->transform().getChild(0)->gameObject().setActive(true);
        // Offline the tap ends here, with no listening, no snack line and no jump.
        return;
    }
    // A stored 6 still starts a listening turn, while a stored 7 goes straight to the snack line.
    if (asked < answeredUntilSnack) {
        DogReactsToTalk::TalkOrFortune = 1;
        speakLogic->onClickListeFortune();
    } else {
        dogReactsToTalk->fortuneTellSayNeedSnack();
    }
    jumpAnimator->setTrigger("jump");
}

} // namespace paw
