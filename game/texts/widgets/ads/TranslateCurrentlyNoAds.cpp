/*
 * Writes one of two ad notices on the object's own text. The public calls raise doNotSetStart, so
 * a start that runs later leaves their notice alone.
 */
#include "game/texts/widgets/ads/TranslateCurrentlyNoAds.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void TranslateCurrentlyNoAds::start() {
    if (!doNotSetStart) showNoAds();
}

void TranslateCurrentlyNoAds::currentlyNoAdss() {
    doNotSetStart = true;
    showNoAds();
}

void TranslateCurrentlyNoAds::setYouHaveToWatchTheAddToReceiveReward() {
    // Without this flag, a later start would replace this notice with the no-ads one.
    doNotSetStart = true;
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.extra->watchAddTillEnd(texts.code));
}

void TranslateCurrentlyNoAds::showNoAds() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.extra->sorrynoaddstryagainlater(texts.code));
}

} // namespace paw
