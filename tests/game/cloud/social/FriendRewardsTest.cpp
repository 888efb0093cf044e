/*
 * Follows the reward for a new friend from the moment the friend is added to the coins paid.
 * Adding a friend raises a saved count of waiting rewards and notes the friend's id in a saved
 * map; entering the outdoors shows the reward window, pays, and lowers the count. The later tests
 * call ReturnInfo's steps directly: claiming only reads which reward is next, and the countdown
 * afterwards moves on to the following one.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw::test {
namespace {

constexpr int kOutdoors = 6;
// The hub's pause, the hand-on delay and the reward window's own.
constexpr double kRewardShown = 3;

struct FriendRewards : SocialHubFixture {
    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    int coins() { return saveFile().loadInt(keys::coins); }
    int waiting() { return saveFile().loadInt(keys::friendsMeterFriendsReward); }
    EventInfoLogic& window() { return *stopper().randomEventsLogicS->eventInfoLogicS; }
    void befriend(int count) {
        for (int n = 1; n <= count; ++n)
            CloudGet::instance->onNewFriendAdd("Pal " + std::to_string(n), "uid" + std::to_string(n));
    }
    // Leaves for the living room and comes back outdoors.
    void visitOutdoors() {
        // Goes elsewhere first, so that the second switch really enters the outdoors even when the
        // hub is there already.
        switchTo(0);
        switchTo(kOutdoors);
        game.advance(kRewardShown);
    }
};

TEST_F(FriendRewards, TheNextVisitOutdoorsShowsAndPaysTheNewFriendsReward) {
    befriend(1);
    ASSERT_EQ(waiting(), 1);
    const int before = coins();
    visitOutdoors();
    EXPECT_TRUE(window().gameObject().activeInHierarchy());
    EXPECT_EQ(window().quantityRewardText->text(), "100x");
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(saveFile().loadStringIntMap(keys::friendRewardsHolder),
              (ReturnInfo::StringIntMap{{"uid1", 0}}));
    // One friend of the meter's five steps: 1 / 5 = 0.2.
    EXPECT_NEAR(meterFill(), 0.2f, 1e-5f) << "the meter shows the friend";

    // The friend's arrival queued a replay that asks for the same reward again.
    const int paid = coins();
    visitOutdoors();
    EXPECT_EQ(coins(), paid) << "paid once";
}

TEST_F(FriendRewards, EachFriendInTurnAndTheFourthsToyOnlyWhenNoneIsOwned) {
    struct Case {
        bool toyOwned;
        int id, amount;
    };
    // The fourth reward is item 1011 once, or 250 of item 1 when the toy is already in stock.
    for (const Case c : {Case{true, 1, 250}, Case{false, 1011, 1}}) {
        info().clearFriendRewardsHolderForTesting();
        saveFile().saveInt(keys::friendsMeterFriendsReward, 0);
        // itemStockSet takes a change, not a total: with one in stock and none wanted it is given
        // 0 - 1 = -1.
        info().itemStockSet(1011, (c.toyOwned ? 1 : 0) - info().itemStockGet(1011));
        for (int n = 1; n <= 4; ++n)
            info().friendsMeter_SetNewFriendRewards_Int("uid" + std::to_string(n), n);
        EXPECT_EQ(info().friendsMeter_GetfriendsMeterToClaim_Int(), 4);
        const int expected[] = {100, 150, 200};
        for (int amount : expected) {
            EXPECT_EQ(ReturnInfo::getFriendsRewardValue(info().friendsMeter_ClaimFriendsRewards_Int()).amount,
                      amount);
            // Without this the next claim would return the same reward again. The fourth is left
            // uncounted, since only its value is checked.
            info().claimFriendsRewardCountDown();
        }
        const ReturnInfo::FriendReward fourth =
            ReturnInfo::getFriendsRewardValue(info().friendsMeter_ClaimFriendsRewards_Int());
        EXPECT_EQ(fourth.id, c.id) << c.toyOwned;
        EXPECT_EQ(fourth.amount, c.amount) << c.toyOwned;
    }
}

TEST_F(FriendRewards, AClaimWithNoneWaitingStopsAtZeroSoALaterFriendStillShows) {
    // Were the count to drop to -1 here, the friend added below would only bring it back to 0 and
    // no reward would show.
    info().claimFriendsRewardCountDown();
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(info().friendsMeter_ClaimFriendsRewards_Int(), 1) << "none waits";
    befriend(1);
    EXPECT_EQ(waiting(), 1);
    EXPECT_TRUE(social().onNewRewardForNewFriendShow());
}

TEST_F(FriendRewards, AFriendIdSeenAgainTakesItsRewardBackWithoutCounting) {
    info().friendsMeter_SetNewFriendRewards_Int("uid1", 1);
    // The same id with a higher friend number: the count stays at 1 and the id's entry in the map
    // ends at 0.
    info().friendsMeter_SetNewFriendRewards_Int("uid1", 2);
    EXPECT_EQ(waiting(), 1);
    EXPECT_EQ(saveFile().loadStringIntMap(keys::friendRewardsHolder),
              (ReturnInfo::StringIntMap{{"uid1", 0}}));
}

} // namespace
} // namespace paw::test
