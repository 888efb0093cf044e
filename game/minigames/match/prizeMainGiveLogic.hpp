#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// A milestone prize of the map: coins at one level, a pet item at a later one.
class prizeMainGiveLogic : public engine::Component {
public:
    enum class prizesMatchGame { coins1 = 1, bone1 = 2 };
    static constexpr int coinsReward = 83;

    // ---- set in the scene ----
    prizesMatchGame prizeSelect = prizesMatchGame::coins1;
    int coins1level = 100;
    int bone1level = 200;
    engine::Ref<engine::GameObject> windowObject;
    engine::Ref<engine::GameObject> lockedText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> textMainNewPrizeSet;
    engine::Ref<engine::GameObject> prize1coins;
    engine::Ref<engine::GameObject> prize2petItem;
    engine::Ref<engine::Image> rewardItemMilestoneImage;
    engine::Ref<engine::Text> textLockedCoins;
    engine::Ref<engine::Text> textLockedPetItem;
    engine::Ref<engine::Text> coinsAmountText;

    int coinsRewardGive = 0;
    bool isUnlocked = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    // A press on the prize's picture.
    void setWindowOnClick();

private:
    bool coinPrize() const { return prizeSelect == prizesMatchGame::coins1; }
    int prizeLevel() const { return coinPrize() ? coins1level : bone1level; }
    void applyLock();
    void showWindow(const std::string& message);
};

} // namespace paw
