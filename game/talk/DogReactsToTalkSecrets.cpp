/*
 * Answers secret phrases: callSecretsShow quiets the whines, speaks the reply and passes the
 * number on to secretsLogic through secretlogic.
 */
#include "engine/objects/GameObject.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/TalkReply.hpp"

#include <string>

namespace paw {

void DogReactsToTalk::secretlogic(std::string_view nmbrStr) {
    if (!secretsLogic) return;
    if (!secretsLogic->gameObject().activeSelf()) secretsLogic->gameObject().setActive(true);
    secretsLogic->secretsOnCall(nmbrStr);
}

void DogReactsToTalk::callSecretsShow(int nodeNumber) {
    gvoicechecktalk();
    stopWhineSystem();
    cancelInvoke("setWhineSystemNow");
    cancelInvoke("resetWhineSystem");
    // The lookup comes after the whines are stopped, so a number without a reply still leaves them
    // off.
    const TalkReply* reply = secretReply(nodeNumber);
    if (!reply) return;
    giveReply(*reply, false);
    secretlogic(std::to_string(nodeNumber));
}

void DogReactsToTalk::iloveYouSecretShow() {
    gvoicechecktalk();
    giveReply(*secretReply(1), false);
}

} // namespace paw
