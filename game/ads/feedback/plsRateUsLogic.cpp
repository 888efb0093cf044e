/*
 * Runs the rate window: start fills the texts, records the opening in the preferences and
 * schedules the in-app review, and a press either runs that review at once or opens the store
 * page. androidError decides between the two.
 */
#include "game/ads/feedback/plsRateUsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/device/setPlatform.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void plsRateUsLogic::onEnable() {
    if (puzzleGameBtn_NOFF && puzzleGameBtn_NOFF->activeSelf()) {
        puzzleGameBtn_NOFF->setActive(false);
        // Remembers that this window hid the button, so onDisable brings back only a button that
        // was showing before.
        wasOn = true;
    }
}

void plsRateUsLogic::onDisable() {
    if (!wasOn) return;
    setShown(puzzleGameBtn_NOFF, true);
    wasOn = false;
}

void plsRateUsLogic::start() {
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra) {
        const std::string language = hub->returnLanguage();
        if (mainText) mainText->setText(std::string(hub->languageClassExtra->plsrateus(language)));
        if (buttonText) buttonText->setText(std::string(hub->languageClassExtra->plsrateusButton(language)));
    }
    if (inAppTxt) inAppTxt->setText(inAppText);
    device::preferences().setInt(setPlatform::openedYesKey, 1);
    invoke("rateAndroidDelay", reviewDelay, [this] { rateAndroidDelay(); });
}

void plsRateUsLogic::rateAndroidDelay() {
    if (setPlatyScript) setPlatyScript->inAppReviewAndroid();
    // Set without looking at any result of the review, so it means "already tried" and sends later
    // presses to the store page.
    androidError = true;
    setShown(loadingWait, false);
}

void plsRateUsLogic::onClickRateUs() {
    // An early press takes over the scheduled review, which would otherwise run a second time: a
    // press at 1 s runs it now, and the call due at 3 s is dropped.
    cancelInvoke("rateAndroidDelay");
    // A repeated press restarts the 6 s after which the loading sign is hidden.
    cancelInvoke("safety");
    invoke("safety", safetyDelay, [this] { safety(); });
    setShown(loadingWait, true);
    if (setPlatyScript) setPlatyScript->setBoolClicked();
    if (androidError)
        onClickRateUsError();
    else
        rateAndroidDelay();
}

void plsRateUsLogic::onClickRateUsError() {
    setShown(loadingWait, false);
    device::openLink(webLinks::storePage);
}

void plsRateUsLogic::safety() {
    setShown(loadingWait, false);
}

} // namespace paw
