/*
 * Writes the "newmemory" text at start in the current language; when there are no current texts,
 * the notice is left untouched.
 */
#include "game/texts/widgets/rewards/translateBravochoice.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateBravochoice::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(textSetY, texts.change->achivements("newmemory", texts.code));
}

} // namespace paw
