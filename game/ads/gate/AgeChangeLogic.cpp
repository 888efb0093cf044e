/*
 * Reports the answer to the age question as an analytics event, then triggers the closing
 * animation and hides the window object 2.5 s later. Both answers end in setOff; start only fills
 * in the question in the hub's language.
 */
#include "game/ads/gate/AgeChangeLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/gate/AgeConsentEvents.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void AgeChangeLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (ageSelectText && hub && hub->languageClassExtra)
        ageSelectText->setText(
            std::string(hub->languageClassExtra->pleaseSelectYourAge(hub->returnLanguage())));
}

void AgeChangeLogic::oldEnoughClick() {
    ageConsent::send(ageConsent::above16);
    setOff();
}

void AgeChangeLogic::notOldEnoughClick() {
    ageConsent::send(ageConsent::bellow16);
    setOff();
}

void AgeChangeLogic::setOff() {
    if (windowAnimy) windowAnimy->setTrigger("out");
    // Hiding the object in the same call would leave the "out" animation no time to be seen.
    invoke("delayedSet", hideDelay, [this] { delayedSet(); });
}

void AgeChangeLogic::delayedSet() {
    if (setThisoff) setThisoff->setActive(false);
}

} // namespace paw
