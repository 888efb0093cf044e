/*
 * Writes the sign-in coins text at start, and leaves it unchanged when there are no current texts.
 */
#include "game/texts/widgets/translateSignCoins.hpp"

#include "engine/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateSignCoins::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(setThiTxt, texts.extra->signInCoins(texts.code));
}

} // namespace paw
