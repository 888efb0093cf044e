/*
 * Fills the title once in the player's language, and at each opening schedules the map's nodes to
 * become touchable after a short delay.
 */
#include "game/rewards/secrets/SecretsToUnlock.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/secrets/nodeClickySet.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void SecretsToUnlock::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageClassExtra* texts = info ? info->languageClassExtra.get() : nullptr;
    if (textTitleSecrets && texts)
        textTitleSecrets->setText(std::string(texts->doggoSecrets(info->returnLanguage())));
}

void SecretsToUnlock::onEnable() {
    // Reopening within the delay drops the earlier call, so the wait restarts in full.
    cancelInvoke("setNodesClickable");
    invoke("setNodesClickable", clickableDelay, [this] {
        if (clickyScript) clickyScript->setNodesClickable();
    });
}

} // namespace paw
