/*
 * Takes the age answer in one of two ways: the picker's number, which is stored in the hub, or a
 * two-button choice, which is only reported as an event. Both end in leave, which triggers the
 * closing animation and calls the splash after a delay.
 */
#include "game/ads/gate/AgeLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/gate/AgeConsentEvents.hpp"
#include "game/ads/gate/AgeSetCodeLerp.hpp"
#include "game/core/flow/splashyLogicNew.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace paw {

void AgeLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (ageSelectText && hub && hub->languageClassExtra)
        ageSelectText->setText(
            std::string(hub->languageClassExtra->pleaseSelectYourAge(hub->returnLanguage())));
}

void AgeLogic::onClickButtonSet() {
    // The set button stays dead until the player has moved the picker off its start value.
    if (!ageSetScrypt || ageSetScrypt->clickLeftRight == 0) return;
    // Reached only by an accepted press, so a dead button makes no sound either.
    if (acceptPlay) acceptPlay->play();
    const int age = ageSetScrypt->clickCount;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setAgeDefine(age);
    spdlog::info("AgeLogic.onClickButtonSet: age {} set", age);
    leave(setHandOverDelay);
    // The event tells only the side of the limit, not the age itself: 17 sends notOldEnough, 18
    // sends oldEnough.
    ageConsent::send(age < ageConsent::adultAge ? ageConsent::notOldEnough : ageConsent::oldEnough);
}

void AgeLogic::oldEnoughClick() {
    ageConsent::send(ageConsent::above16);
    leave(choiceHandOverDelay);
}

void AgeLogic::notOldEnoughClick() {
    ageConsent::send(ageConsent::bellow16);
    leave(choiceHandOverDelay);
}

void AgeLogic::playClicky() {
    if (clipyPlay) clipyPlay->play();
}

void AgeLogic::leave(float handOverDelay) {
    if (windowAnimy) windowAnimy->setTrigger("out");
    // The wait differs by path: 0.8 s after the picker's set button, 0.1 s after the two-button
    // choice.
    invoke("showTermsWindow", handOverDelay, [this] { showTermsWindow(); });
}

void AgeLogic::showTermsWindow() {
    if (splashyLogicNew) splashyLogicNew->onAgeSelectClick();
}

} // namespace paw
