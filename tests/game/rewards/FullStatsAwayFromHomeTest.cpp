/*
 * Claims the full stats reward in a scene outside the home and checks that it is not marked as
 * taken.
 */
#include "tests/support/TestGame.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

TEST(FullStatsAwayFromHome, AClaimWithoutTheLevelBarStaysOpen) {
    TestGame game;
    game.setReturningPlayer(17);
    game.loadScene(sceneNames::SplashyFirstAsyncB);
    game.frame();
    AchievementsLogic& logic = *AchievementsLogic::instance;
    logic.giveRewardFullStats();
    logic.OnclickClaimWindowDailyBonusOrFullStats();
    // A claim in the home scene saves 1 here; 0 means the reward can still be claimed.
    EXPECT_EQ(game.saveFile().loadInt(keys::forBreed(keys::fullStats, ReturnInfo::getBreed)), 0);
}

} // namespace
} // namespace paw::test
