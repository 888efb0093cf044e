/*
 * Checks how needs change inside a minigame, away from the kitchen and its panel. A small scene is
 * registered with one component for need changes and the badge it writes to; the tests set its
 * fields, switch it on or call it, then read the carried needs and the badge. Changes come by
 * direct call, on enable or on a timer, and the last test covers the fixed cost of a minigame and
 * its saving.
 */
#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/decrementEnergy.hpp"
#include "game/care/needs/decrementStatsTest.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// A minigame's scene with the need changes and their badge.
struct AwayFixture : ::testing::Test {
    TestGame game;
    decrementStatsTest* changes = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* amount = nullptr;

    void SetUp() override {
        // The minigame scene builds nothing but the badge and the changes, so the carried needs
        // have to exist from the scene loaded before it.
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.world().registerScene("Minigame", [this](engine::World& world) {
            engine::GameObject& badge = world.createUIObject("badge");
            icon = &badge.addComponent<engine::Image>();
            amount = &world.createUIObject("amount", &badge.transform()).addComponent<engine::Text>();
            engine::GameObject& holder = world.createObject("needChanges");
            // Kept inactive so that each test can fill in the fields first; activating it is what
            // sets off the changes on enable and the timer.
            holder.setActive(false);
            changes = &holder.addComponent<decrementStatsTest>();
            changes->statImage = icon;
            changes->showStatAmount = amount;
        });
        game.loadScene("Minigame");
    }
    BetweenScenesSave& carried() { return *BetweenScenesSave::Instance(); }
};

TEST_F(AwayFixture, ChangesAreCappedAndFlooredAndTheBadgeShowsTheAmountAsked) {
    // 98 + 5 would be 103 and stops at 100, while the badge still says +5, the amount asked for.
    // Below, 3 - 10 stops at 0 and shows -10.
    carried().statsPet[4] = 98;
    changes->setStatsCallThisFromScript(4, 5, true);
    EXPECT_EQ(carried().statsPet[4], 100);
    EXPECT_EQ(amount->text(), "+5");
    EXPECT_EQ(amount->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(icon->sprite(), "fun");

    carried().statsPet[1] = 3;
    changes->setStatsCallThisFromScript(1, 10, false);
    EXPECT_EQ(carried().statsPet[1], 0);
    EXPECT_EQ(amount->text(), "-10");
    EXPECT_EQ(icon->sprite(), "food");
}

TEST_F(AwayFixture, OnEnableAppliesOnlyTheChangesMarkedForIt) {
    carried().statsPet[3] = 50;
    carried().statsPet[4] = 50;
    // A has its enable flag set and no up flag, so 10 is taken off: 50 becomes 40. B has an amount
    // and a direction but no enable flag, so fun stays at 50.
    changes->petStatsSetSelectA = decrementStatsTest::petStatsSetA::Energy;
    changes->amountA = 10;
    changes->doStatOnEnableA = true;
    changes->petStatsSetSelectB = decrementStatsTest::petStatsSetB::Fun;
    changes->amountB = 10;
    changes->isUpStatB = true; // on the timer only
    changes->gameObject().setActive(true);
    EXPECT_EQ(carried().statsPet[3], 40);
    EXPECT_EQ(carried().statsPet[4], 50);
    EXPECT_EQ(amount->text(), "") << "nothing shown";
}

TEST_F(AwayFixture, TheClockWaitsForTheDailyListThenShowsBAndCASecondApart) {
    ReturnInfo::Instance()->dailyActivitesNew = {"Food"};
    carried().statsPet[3] = 50;
    changes->petStatsSetSelectA = decrementStatsTest::petStatsSetA::Energy;
    changes->amountA = 2;
    changes->doStatOnTimerA = true;
    changes->amountC = 7; // C is skipped, its badge still shows
    changes->everySecondsDecrementEnable = true;
    changes->everySecondsDecrement = 3;
    changes->gameObject().setActive(true);
    // Longer than the 3 s period, so the change would have happened by now if the open activity
    // did not hold it back.
    game.advance(4);
    EXPECT_EQ(carried().statsPet[3], 50) << "waits while an activity is open";
    ReturnInfo::Instance()->dailyActivitesNew.clear();
    game.frame();
    EXPECT_EQ(carried().statsPet[3], 48) << "the first frame after the list is empty";
    EXPECT_EQ(amount->text(), "-2");
    // B and C follow A a second apart, so 2.05 s reaches C's badge and stops short of another 3 s
    // period.
    game.advance(2.05);
    EXPECT_EQ(amount->text(), "-7");
    EXPECT_EQ(icon->sprite(), "fun");
}

TEST_F(AwayFixture, AMinigameCostsFiveEnergyDownToZeroAndGivesTenFunSaved) {
    carried().statsPet[3] = 3;
    carried().statsPet[4] = 20;
    game.world().createObject("cost").addComponent<decrementEnergy>();
    game.frame();
    EXPECT_EQ(carried().statsPet[3], 0);
    EXPECT_EQ(carried().statsPet[4], 30);
    // Reads the save file and not the carried map, so the test fails if the new needs are changed
    // in memory but never written.
    const auto saved = game.saveFile().loadIntIntMap(keys::forBreed(keys::statsOfPet, ReturnInfo::getBreed));
    EXPECT_EQ(saved.at(3), 0);
    EXPECT_EQ(saved.at(4), 30);
}

} // namespace
} // namespace paw::test
