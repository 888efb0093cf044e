/*
 * Writes the locked-prize note at start on the Text found on its own object, provided there are
 * current texts.
 */
#include "game/texts/widgets/rewards/translateLockedPrizeMatchy.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateLockedPrizeMatchy::start() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.extra->thisItemIslockedMatchy(texts.code));
}

} // namespace paw
