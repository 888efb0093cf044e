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

namespace {
void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void WatchAnAddLogic::setSleepIsONoff(bool onOFF) {
    sleepIsOn = onOFF;
    if (randEaddListener) randEaddListener->sleepIsOn = onOFF;
}

void WatchAnAddLogic::startSnoringAgain() {
    if (sleepLogicS) sleepLogicS->startSnoring();
}

void WatchAnAddLogic::setTexts(std::string_view top, std::string_view bottom) {
    if (textTop) textTop->setText(std::string(top));
    if (textBottom) textBottom->setText(std::string(bottom));
}

void WatchAnAddLogic::onWatchAddRandomEventsSet() {
    show(ColorBtn.get(), false);
    show(watchAddColorBtn.get(), false);
    show(watchAddRandomEventBtn.get(), true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    setTexts(hub->languageClassExtra->watchAddRandomE(language, 1),
             hub->languageClassExtra->watchAddRandomE(language, 2));
}

void WatchAnAddLogic::onWatchAddColorSet() {
    if (randomEventsLogicS) randomEventsLogicS->resetOnCollorBtn();
    sleepIsOn = false;
    show(watchAddRandomEventBtn.get(), false);
    show(ColorBtn.get(), true);
    show(watchAddColorBtn.get(), true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (colorPriceText)
        colorPriceText->setText(std::to_string(hub->rewardCoinsAmountGet(colorPriceReward, 0)));
    if (!hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    setTexts(hub->languageClassExtra->watchAddColor(language, 1),
             hub->languageClassExtra->watchAddColor(language, 2));
}

void WatchAnAddLogic::onClickWatchAddRandomE() {
    if (!ReturnInfo::checkForInternet()) {
        show(noInternet_NOFF.get(), true);
        return;
    }
    if (sleepIsOn && sleepLogicS) sleepLogicS->stopsnoring();
    adOffer::request(randEaddListener.get(), retryReward, retryPlacement, noInternet_NOFF.get());
    show(loadingAnAdd.get(), true);
    if (dogVideoLogic) dogVideoLogic->pauseVideoPlayForAdds();
}

} // namespace paw
