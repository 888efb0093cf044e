/*
 * Looks up the coins request at start and writes it to the linked text, if there is one.
 */
#include "game/texts/widgets/account/translateSignCoins.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateSignCoins::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(setThiTxt, texts.extra->signInCoins(texts.code));
}

} // namespace paw
