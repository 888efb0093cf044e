/*
 * Fills the window's two texts each time it is enabled, and on the button's call closes the window
 * and sends the pet to the secret. Both halves read buySecretLogic::selectedNode, so the hint and
 * the pet's answer follow the latest tapped node.
 */
#include "game/minigames/callSecretShow.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "game/minigames/buySecretLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void callSecretShow::onEnable() {
    const WidgetTexts texts = WidgetTexts::current();
    // Without texts both labels keep what they had.
    if (!texts) return;
    putText(sayWrite, texts.extra->sayORwrite(texts.code));
    putText(textSetSayThis, texts.extra->secretSetTextHint(texts.code, buySecretLogic::selectedNode));
}

void callSecretShow::showSecret() {
    if (windowAnimy) windowAnimy->setTrigger("out");
    if (closeAllNodesBtn) closeAllNodesBtn->onClick().invoke();
    if (dogReactsToTalk) dogReactsToTalk->callSecretsShow(buySecretLogic::selectedNode);
}

} // namespace paw
