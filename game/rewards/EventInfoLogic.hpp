#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <cstdint>
#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class coinAnimateGetCoinsLogic;

// The shared reward window of the home: a show operation picks a reward (or takes its caller's),
// gives it at once, shows it with its quantity and closes after a while or on the player's word.
class EventInfoLogic : public engine::Component {
public:
    static constexpr int coinItem = 11;
    static constexpr int xpTile = -69;

    // Set on the window object.
    engine::Ref<engine::GameObject> RewardMultiple_NOFF;
    engine::Prefab RewardTemp;
    engine::Ref<engine::GameObject> Holder;
    engine::Ref<coinAnimateGetCoinsLogic> coinSetScript;
    engine::Ref<engine::GameObject> sfxPoof;
    engine::Ref<engine::Text> mainTextReward, quantityRewardText;
    engine::Ref<engine::Text> failedText;
    engine::Ref<engine::GameObject> failedShow, rewardShow;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::Image> reward;
    std::int32_t lastSavedReward = 0; // 1 coins, 2 food, 3 drinks
    // The object the XP popup of a crane reward shows under: the coin counter's canvas.
    std::string xpParent = "CanvasCoins";
    // The XP popup's scale on its parent.
    static constexpr float xpScale = 80;

    // ---- the show operations (EventInfoLogic.cpp) ----
    void showRewardRandomEvents();
    void showRewardTesting();
    void showFailed();
    void cancelAdShow() { cancelInvoke("showAdFailedRandomEvents"); }
    void showRewardDailyReward(int day);
    void rewardGiveLogicRetention(int rewardID);
    void rewardGiveLogicSponsor();
    void giveFacebookReward();
    void showRewardGlobal(int item, int quantity);
    void showRewardPassReward(int rewardID, int rewardQuantityPass);
    void showRewardCupGame(int amountOfXps, int coinAmount);
    void setAnimTrigyOut();
    void showAdFailedRandomEvents();

    // ---- giving rewards (EventInfoLogicGive.cpp) ----
    void setReward(int item, int quantity);
    void setRewardItemTextAndGiveIt(int item, int amount);
    void setRewardItemTextAndGiveItmultiply(int item, int amount, engine::GameObject& tile);
    void rewardGiveLogicRandomEvents();
    void rewardDuplicatedGiveRandomLowerReward();
    void giveCoinReward();
    void giveFoodReward();
    void giveDrinkReward();
    void givetoyReward();
    void giveSpongeReward();
    void giveToothbrushReward();
    void giveSpraycanReward();
    void giveMagnifyReward();
    void giveMaskReward();
    void giveBlankedReward();
    void giveGardenReward();
    static void buyFlower(int flowerItem);
    static void buyBut(int butItem);
    void saveRewardGot(int kind);

private:
    void openPanels();
    void closeAfter(float seconds);
    void say(int line);
    void clearTiles();
    void addTile(int item, int amount);
    void giveFirstMissing(std::initializer_list<int> ids);
    engine::Animator* animator();
};

} // namespace paw
