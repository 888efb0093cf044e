/*
 * Looks the note up again at each enabling, so it follows a changed language, and then sets the
 * "upgrade" trigger if an animator is set.
 */
#include "game/texts/widgets/vehicle/translateButtonUpgradeNotice.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateButtonUpgradeNotice::onEnable() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textSet, texts.extra->upgradeYouCan(texts.code));
    if (upgradeButtonAnimator) upgradeButtonAnimator->setTrigger("upgrade");
}

} // namespace paw
