/*
 * Puts the walk tutorial line on its own object's Text at start; without current texts the scene's
 * text stays.
 */
#include "game/texts/widgets/vehicle/translateTutorialWalk.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateTutorialWalk::start() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.extra->tutorialTranslateWalk(texts.code));
}

} // namespace paw
