/*
 * Shows the number of coins won together with its caption.
 */
#include "game/texts/widgets/rewards/translateYouGotCoins.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw {

void translateYouGotCoins::setNuumberOfCoinsGet(int coiNumber) {
    // Needs no language, so the number is written even without current texts: 25 becomes "*25*".
    putText(coinsSetText, "*" + std::to_string(coiNumber) + "*");
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textToSetObject, texts.change->youGotThisMuchCoins(texts.code));
}

} // namespace paw
