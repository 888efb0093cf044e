/*
 * Writes the upgrade note and restarts its animation at each enabling. The trigger does not depend
 * on the texts, so it fires even without them.
 */
#include "game/texts/widgets/translateButtonUpgradeNotice.hpp"

#include "engine/Animator.hpp"
#include "engine/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateButtonUpgradeNotice::onEnable() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textSet, texts.extra->upgradeYouCan(texts.code));
    if (upgradeButtonAnimator) upgradeButtonAnimator->setTrigger("upgrade");
}

} // namespace paw
