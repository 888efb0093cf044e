/*
 * Picks one of two wait lines at start; translate2 counts only if set before that, as nothing
 * reads it later.
 */
#include "game/texts/widgets/ads/translateLoadingAdd.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateLoadingAdd::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(getComponent<engine::Text>(), translate2 ? texts.extra->thisCanTakeAFewSeconds(texts.code)
                                                     : texts.extra->pleasewaitaddsloading(texts.code));
}

} // namespace paw
