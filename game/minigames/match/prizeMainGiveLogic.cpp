/*
 * Shows one milestone prize as locked or unlocked and pays its coins on a press once the level is
 * reached. start picks the picture and applies the lock a single time; setWindowOnClick reads the
 * saved level afresh, so it does not depend on isUnlocked. That the coins were taken is remembered
 * under a saved key, not in this object.
 */
#include "game/minigames/match/prizeMainGiveLogic.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/SaveBatch.hpp"

#include <string>

namespace paw {

namespace {
int maxLevel() {
    return ReturnInfo::E3getInt(SaveProgress::maxLevelMatchyKey, 0);
}
} // namespace

// The three texts left out here, textLockedCoins, textLockedPetItem and coinsAmountText, may be
// unset, so the methods test them before use.
void prizeMainGiveLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("windowObject", windowObject);
    needs.need("lockedText", lockedText);
    needs.need("coinsText", coinsText);
    needs.need("textMainNewPrizeSet", textMainNewPrizeSet);
    needs.need("prize1coins", prize1coins);
    needs.need("prize2petItem", prize2petItem);
    needs.need("rewardItemMilestoneImage", rewardItemMilestoneImage);
}

void prizeMainGiveLogic::start() {
    // The hub turns the base reward into the amount paid; it is fixed here so that the label and
    // the later payment agree.
    if (ReturnInfo* hub = ReturnInfo::Instance()) coinsRewardGive = hub->rewardCoinsAmountGet(coinsReward);
    prize1coins->setActive(coinPrize());
    prize2petItem->setActive(!coinPrize());
    applyLock();
    if (coinPrize() && coinsAmountText) coinsAmountText->setText(std::to_string(coinsRewardGive) + "x");
}

void prizeMainGiveLogic::applyLock() {
    engine::Text* label = (coinPrize() ? textLockedCoins : textLockedPetItem).get();
    // With coins1level at 100, a saved level of 99 stays locked and 100 unlocks.
    if (maxLevel() < prizeLevel()) {
        ReturnInfo* hub = ReturnInfo::Instance();
        if (label && hub && hub->languageClassExtra)
            label->setText(std::string(hub->languageClassExtra->lockedTranslate(hub->returnLanguage())));
        return;
    }
    engine::GameObject* picture = (coinPrize() ? prize1coins : prize2petItem).get();
    if (engine::Transform* look = picture->transform().getChild(0)) look->gameObject().setActive(true);
    if (label) label->gameObject().setActive(false);
    isUnlocked = true;
}

void prizeMainGiveLogic::setWindowOnClick() {
    // A press is ignored while the introduction, found by the name startTutorialMatch gives it, is
    // in the world.
    if (world().find(startTutorialMatch::introName)) return;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    const auto& texts = *hub->languageClassExtra;
    if (coinsAmountText) coinsAmountText->gameObject().setActive(coinPrize());
    rewardItemMilestoneImage->setSprite(coinPrize() ? "Items/coin2" : "prizeMatchy");
    if (maxLevel() < prizeLevel()) {
        lockedText->setActive(true);
        return;
    }
    const std::string unlocked = std::string(texts.youHaveUnlockedItem(language)) + "\n";
    if (!coinPrize()) {
        showWindow(unlocked + std::string(texts.youHaveUnlockedItemDescr1(language)));
        return;
    }
    // Either the claim mark or a restored level above 100 ends the press here, before any coins
    // move.
    if (ReturnInfo::E3getInt(keys::coinsClaimed, 0) == 1 || ReturnInfo::E3getInt(keys::maxLevelMatchyRestored, 0) > 100) {
        showWindow(std::string(texts.alreadyClaimedTheGift(language)));
        return;
    }
    showWindow(unlocked + "Coins :)");
    // The total is worked out before coinHandler adds the reward; read afterwards it would count
    // the reward twice: 500 held and 80 given shows 580, not 660.
    coinsText->setText(std::to_string(hub->getCoinNumber() + coinsRewardGive));
    // The coins and the mark that they were taken land together.
    platform::SaveBatch batch(device::saveFile());
    hub->coinHandler("+", coinsRewardGive);
    ReturnInfo::E3saveInt(keys::coinsClaimed, 1);
}

void prizeMainGiveLogic::showWindow(const std::string& message) {
    textMainNewPrizeSet->setText(message);
    windowObject->setActive(true);
}

} // namespace paw
