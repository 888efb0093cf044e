/*
 * Writes the watch-to-the-end notice on its own object's text at start, or nothing without a hub.
 */
#include "game/texts/widgets/ads/translateWatchAddTillEnd.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateWatchAddTillEnd::start() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.extra->watchAddTillEnd(texts.code));
}

} // namespace paw
