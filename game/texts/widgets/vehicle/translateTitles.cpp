/*
 * Writes the adventure and level titles at start, both from the same current texts; without texts
 * both stay as they were.
 */
#include "game/texts/widgets/vehicle/translateTitles.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateTitles::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(adventureTitle, texts.extra->adventuresTranslate(texts.code));
    putText(levelTitle, texts.extra->levelTranslate(texts.code));
}

} // namespace paw
