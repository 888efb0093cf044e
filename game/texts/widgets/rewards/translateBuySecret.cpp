/*
 * Fills the window's question and explanation at each enabling, taking the price from ReturnInfo's
 * reward table.
 */
#include "game/texts/widgets/rewards/translateBuySecret.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw {

void translateBuySecret::onEnable() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    const int price = ReturnInfo::Instance()->rewardCoinsAmountGet(secretPriceReward, 0);
    // A price of 300 appears as "(300)" on its own line below the question.
    putText(title,
            std::string(texts.extra->coinsDoYouWantSecret(texts.code)) + "\n(" + std::to_string(price) + ")");
    putText(main, texts.extra->unlockSecretTextMain(texts.code));
}

} // namespace paw
