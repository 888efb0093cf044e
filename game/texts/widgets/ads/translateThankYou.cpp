/*
 * Replaces the window's text at start only if watchTillEnd was set by then and a hub exists.
 */
#include "game/texts/widgets/ads/translateThankYou.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateThankYou::start() {
    if (!watchTillEnd) return;
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textToSetObject, texts.extra->watchAddTillEnd(texts.code));
}

} // namespace paw
