/*
 * Captions the checklist button at start from the "activitiesbutton" entry; without current texts
 * the caption is left as it was.
 */
#include "game/texts/widgets/home/translateOnStartActivites.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateOnStartActivites::start() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(translate, texts.change->dailyAlanguageset("activitiesbutton", texts.code));
}

} // namespace paw
