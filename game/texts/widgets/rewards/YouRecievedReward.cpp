/*
 * Writes a reward notice of two lines, a heading and below it the coin amount or the item's text.
 */
#include "game/texts/widgets/rewards/YouRecievedReward.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw {

namespace {
constexpr int youGotLine = 10;
} // namespace

void YouRecievedReward::callRewardInfo(int reward, int coinAmount) {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    switch (reward) {
    case 1:
        // An amount of 50 gives the coin heading with "50" on the line below.
        putText(textSet, std::string(texts.change->youGotThisMuchCoins(texts.code)) + "\n" +
                             std::to_string(coinAmount));
        break;
    case 2:
    case 3:
        // Item texts are numbered one below the rewards: reward 2 takes item 1, reward 3 takes
        // item 2. coinAmount is not used here.
        putText(textSet, std::string(texts.change->dailyRewards(texts.code, youGotLine)) + "\n" +
                             std::string(texts.extra->youGotItemsTranslate(texts.code, reward - 1)));
        break;
    default:
        break;
    }
}

} // namespace paw
