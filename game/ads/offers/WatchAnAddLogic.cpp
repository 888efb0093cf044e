/*
 * Dresses one window for two offers and starts the ad for the random-event retry. Each set method
 * switches the other form's buttons off and its own on, then fills in the texts. The click method
 * checks the connection, requests the ad, and then covers the home and pauses the video.
 */
#include "game/ads/offers/WatchAnAddLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/offers/AdOffer.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/randomEventsAddListener.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void WatchAnAddLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("textTop", textTop);
    needs.need("textBottom", textBottom);
    needs.need("watchAddRandomEventBtn", watchAddRandomEventBtn);
    needs.need("ColorBtn", ColorBtn);
    needs.need("watchAddColorBtn", watchAddColorBtn);
    needs.need("colorPriceText", colorPriceText);
    needs.need("dogVideoLogic", dogVideoLogic);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("sleepLogicS", sleepLogicS);
    needs.need("randEaddListener", randEaddListener);
    needs.need("noInternet_NOFF", noInternet_NOFF);
    needs.need("loadingAnAdd", loadingAnAdd);
}

void WatchAnAddLogic::setSleepIsONoff(bool onOFF) {
    sleepIsOn = onOFF;
    // The listener keeps its own copy of the flag, so both are set together here.
    randEaddListener->sleepIsOn = onOFF;
}

void WatchAnAddLogic::startSnoringAgain() {
    sleepLogicS->startSnoring();
}

void WatchAnAddLogic::setTexts(std::string_view top, std::string_view bottom) {
    textTop->setText(std::string(top));
    textBottom->setText(std::string(bottom));
}

void WatchAnAddLogic::onWatchAddRandomEventsSet() {
    ColorBtn->setActive(false);
    watchAddColorBtn->setActive(false);
    watchAddRandomEventBtn->setActive(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    // The buttons are already switched at this point, so without the hub or its texts the right
    // form shows with its earlier captions.
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    setTexts(hub->languageClassExtra->watchAddRandomE(language, 1),
             hub->languageClassExtra->watchAddRandomE(language, 2));
}

void WatchAnAddLogic::onWatchAddColorSet() {
    // Clears the random-event side before the colour form is shown.
    randomEventsLogicS->resetOnCollorBtn();
    sleepIsOn = false;
    watchAddRandomEventBtn->setActive(false);
    ColorBtn->setActive(true);
    watchAddColorBtn->setActive(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // The price comes from the hub's amount for entry 28, so the label follows that value. It
    // needs only the hub, and is therefore set before the language check.
    colorPriceText->setText(std::to_string(hub->rewardCoinsAmountGet(colorPriceReward, 0)));
    if (!hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    setTexts(hub->languageClassExtra->watchAddColor(language, 1),
             hub->languageClassExtra->watchAddColor(language, 2));
}

void WatchAnAddLogic::onClickWatchAddRandomE() {
    // Checked here as well as inside adOffer::request, so that offline the snoring, the loading
    // cover and the video are left untouched.
    if (!ReturnInfo::checkForInternet()) {
        noInternet_NOFF->setActive(true);
        return;
    }
    // A sleeping pet is silenced for the ad; startSnoringAgain is the counterpart that brings the
    // sound back.
    if (sleepIsOn && sleepLogicS) sleepLogicS->stopsnoring();
    adOffer::request(randEaddListener.get(), retryReward, retryPlacement, noInternet_NOFF.get());
    loadingAnAdd->setActive(true);
    dogVideoLogic->pauseVideoPlayForAdds();
}

} // namespace paw
