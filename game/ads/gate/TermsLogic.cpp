/*
 * Fills the terms window in the device's language and, on acceptance, stores the consent in the
 * hub and hands over to the splash. Accepting also starts a 9 s timer, which reports a long load
 * as an analytics event.
 */
#include "game/ads/gate/TermsLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/splashyLogicNew.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/DeviceInfo.hpp"

#include <string>
#include <utility>

namespace paw {

namespace {
void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
} // namespace

void TermsLogic::setAllTexts() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    // The device's language: the player has not chosen one yet at the first start.
    const std::string code = ReturnInfo::returnLanguageFirstTimeDevice();
    setText(titleWindow, std::string(texts.important(code)));
    // The age is read once, here, so it must be in the hub before the texts are set. An age of 21
    // ends the second line with " 21".
    setText(termsText, std::string(texts.bychoosing(code)) + "\n" + std::string(texts.bychoosingAge(code)) +
                           " " + std::to_string(hub->getAgeDefined()));
    setText(acceptButtonText, std::string(texts.accept(code)));
    setText(termsButtonText, std::string(texts.termstranslate(code)));
    setText(textObjectSet, std::string(texts.addForUnderAge(code)));
}

void TermsLogic::onAcceptButtonCLick() {
    // Scheduled before the hand-over, so the 9 s count from the press itself.
    invoke("safetyAccept", safetyAcceptDelay, [this] { safetyAccept(); });
    // Stored before the splash is called, so whatever it goes on to do finds the terms already
    // accepted.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setAcceptTerms();
    if (splashyLogicNewS) splashyLogicNewS->onAceptTermsClick();
}

void TermsLogic::safetyAccept() {
    // The version becomes part of the event's name: version 1.2 gives "OnAcceptLongLoad=Ver=1.2".
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(
            std::string(longLoadEvent) + std::string(platform::DeviceInfo::appVersion()), "", 0);
}

} // namespace paw
