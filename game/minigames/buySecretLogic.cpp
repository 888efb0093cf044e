/*
 * Buys the secret behind the node tapped last: it looks up the price, turns a player who is short
 * of coins to the coin offer, and otherwise unlocks, saves, charges and refreshes the map. The
 * node comes from the static selectedNode, so it must be set before the click.
 */
#include "game/minigames/buySecretLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/rewards/secrets/nodeSecretLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/coins/setCoinsAmountOnstart.hpp"
#include "game/texts/widgets/rewards/translateBuySecret.hpp"

#include <string>

namespace paw {

void buySecretLogic::buyOnClick() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    priceOfSecret = info->rewardCoinsAmountGet(translateBuySecret::secretPriceReward, 0);
    // A balance equal to the price is enough: with 100 coins, a price of 100 passes and 101 does
    // not.
    if (info->getCoinNumber() < priceOfSecret) {
        info->showBuyMoreCoinsMain();
        return;
    }
    if (secretToUnlockS) secretToUnlockS->showSecretUnlockedOnlyAnim();
    info->SecretSaveA(std::to_string(static_cast<int>(selectedNode)));
    info->coinHandler("-", priceOfSecret);
    if (coinAnimateGetCoinsLogic) coinAnimateGetCoinsLogic->updateCoinAmount();
    if (nodeLogicGet) {
        engine::Transform& nodes = nodeLogicGet->transform();
        // Looks at direct children only, and skips those without a nodeSecretLogic.
        for (size_t i = 0; i < nodes.childCount(); ++i)
            if (auto* node = nodes.getChild(i)->gameObject().getComponent<nodeSecretLogic>())
                node->callThisToCheckNodeOnBuy();
    }
    if (setCoinsScript) setCoinsScript->seCoinsText();
    if (showSecretWindow) showSecretWindow->setActive(true);
    if (windowAnimy) windowAnimy->setTrigger("out");
}

} // namespace paw
