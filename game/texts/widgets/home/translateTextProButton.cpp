/*
 * Replaces the caption at start with the same "activitiesbutton" text the checklist button uses,
 * but only when translateActivites is set.
 */
#include "game/texts/widgets/home/translateTextProButton.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateTextProButton::start() {
    if (!translateActivites) return;
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textSet, texts.change->dailyAlanguageset("activitiesbutton", texts.code));
}

} // namespace paw
