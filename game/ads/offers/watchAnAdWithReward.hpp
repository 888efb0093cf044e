#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class AdsListenerGlobal;

// The Quibbo game's offer of a bonus for an ad: a colour, the match's coins again, a boost or a
// size bonus.
class watchAnAdWithReward : public engine::Component {
public:
    static constexpr int firstRandomReward = 3, lastRandomReward = 6;

    // ---- set in the scene ----
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> quantityTxt, extraTxt;
    engine::Ref<engine::GameObject> stampSpecialReward_NOFF, areYouSureWindow_NOFF;
    engine::Ref<AdsListenerGlobal> adsListener;

    int adsRewardInt = 0;

    void showWatchAddWindow(int rewardID);
    void showRandomAddWindowQuibboGame();
    // The picture of the reward, with its quantity or size bonus texts set.
    std::string rewardSprite(int rewardID);
    void onWatchAdBtnClick();
    void onSkipWatchAddBtnYes();

    // The placement of a reward id; empty outside 1 to 6.
    static std::string_view placementOf(int rewardID);
};

} // namespace paw
