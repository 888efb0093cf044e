/*
 * Fills both wait lines at start from the same current texts, so they share one language; without
 * texts neither is written.
 */
#include "game/texts/widgets/vehicle/translateLoadingAddWalk.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateLoadingAddWalk::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(pleaseWaitText, texts.extra->pleasewaitaddsloading(texts.code));
    putText(fewSecondsText, texts.extra->thisCanTakeAFewSeconds(texts.code));
}

} // namespace paw
