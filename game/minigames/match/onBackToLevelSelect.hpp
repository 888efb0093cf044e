#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

class coinAnimateGetCoinsLogic;

// The level map as a level ends: the won level's coins and XP, the prize box of a tenth level and
// an interstitial every third return.
class onBackToLevelSelect : public engine::Component {
public:
    static constexpr int firstWinReward = 81, repeatWinReward = 82;
    static constexpr float rewardDelay = 0.3f;
    static constexpr float coinFlight = 4;
    static constexpr int returnsPerAd = 3;

    // What the board leaves for the map.
    struct PerGame {
        bool newMemoryShow = false;
        bool notClickableLevels = false;
        int newLevelFinishedRewardHave = 0; // 0 none, 1 a first win, 2 a replay
    };
    static inline engine::StateField<&PerGame::newMemoryShow> newMemoryShow;
    static inline engine::StateField<&PerGame::notClickableLevels> notClickableLevels;
    static inline engine::StateField<&PerGame::newLevelFinishedRewardHave> newLevelFinishedRewardHave;

    // ---- set in the scene ----
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<engine::Text> textRewardLevel;
    engine::Ref<engine::GameObject> LevelReward_NOFF;
    engine::Ref<engine::GameObject> boxy;
    engine::Ref<engine::GameObject> extraTitle;
    // What the XP panel stands under: the camera, or a holder of the camera's that gives the
    // panel's scale screen pixels.
    std::string xpParent = std::string(effectNames::cameraParent);

    int addsCounter = 0;
    int xpAmountFirst = 2;
    int xpAmountSecond = 1;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;

    // The board's record of won level n as its level-complete screen closes.
    static void levelWon(int n);

private:
    void giveLevelReward(bool firstWin);
};

} // namespace paw
