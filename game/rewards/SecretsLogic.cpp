/*
 * Puts the secrets banner on screen for a found or a bought secret. Both entry points pass a count
 * to showBanner, which shows the text, triggers the animator and schedules the text to be hidden
 * after bannerSeconds.
 */
#include "game/rewards/SecretsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <string>

namespace paw {

void SecretsLogic::secretsOnCall(std::string_view secretNumber) {
    ReturnInfo* info = ReturnInfo::Instance();
    // A result other than 1 from secretlogic ends the call without a banner.
    if (!info || info->secretlogic(secretNumber) != 1) return;
    showBanner(info->getSecretNumber());
}

void SecretsLogic::showSecretUnlockedOnlyAnim() {
    gameObject().setActive(true);
    // The count is read before the unlock is stored, so with 4 secrets stored the banner already
    // says 5.
    if (ReturnInfo* info = ReturnInfo::Instance()) showBanner(info->getSecretNumber() + 1);
}

void SecretsLogic::showBanner(int count) {
    if (TextSecrets) TextSecrets->setActive(true);
    if (animatorSecrets) {
        animatorSecrets->setEnabled(true);
        animatorSecrets->setTrigger("in");
    }
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    auto* text = TextSecrets ? TextSecrets->getComponent<engine::Text>() : nullptr;
    if (text && texts)
        text->setText(std::string(texts->secretsunlocked(info->returnLanguage())) + ": " +
                      std::to_string(count));
    invoke("setUnactiveObjects", bannerSeconds, [this] { setUnactiveObjects(); });
}

void SecretsLogic::setUnactiveObjects() {
    if (TextSecrets) TextSecrets->setActive(false);
}

} // namespace paw
