/*
 * Checks the meter that shows the number of friends as a fill, a marker and a label.
 * updateFriendsMeter() compares the current count with the one it stored in setFriends and leaves
 * the meter alone when they match, unless it is forced.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

namespace paw::test {
namespace {

using FriendsMeter = SocialHubFixture;

TEST_F(FriendsMeter, OneStepPerFriendUpToFive) {
    struct Case {
        int friends;
        float fill, y;
    };
    // Each friend adds a fifth to the fill and 133.4 to the marker's height, which starts at -332:
    // three friends give 0.6 and -332 + 400.2 = 68.2. Above five both stay at the top, while the
    // label still shows the real count, such as 12.
    const Case cases[] = {{1, 0.2f, -198.6f}, {3, 0.6f, 68.2f}, {5, 1, 335}, {12, 1, 335}};
    for (const Case& c : cases) {
        setFriends(c.friends);
        social().updateFriendsMeter(false);
        EXPECT_NEAR(meterFill(), c.fill, 1e-5f) << c.friends;
        EXPECT_NEAR(markerY(), c.y, 1e-3f) << c.friends;
        EXPECT_EQ(social().FriendsMeter->child(1).child(1).getComponent<engine::Text>()->text(),
                  std::to_string(c.friends));
        EXPECT_EQ(social().setFriends, c.friends);
    }
}

TEST_F(FriendsMeter, MovesOnlyWhenTheCountChangedOrWhenForced) {
    setFriends(2);
    social().updateFriendsMeter(false);
    const float two = markerY();
    // A fill that two friends would never give (2 / 5 = 0.4), so it shows whether the next update
    // touched the meter.
    social().FriendsMeter->child(0).getComponent<engine::Image>()->setFillAmount(0.5f);
    social().updateFriendsMeter(false);
    EXPECT_FLOAT_EQ(meterFill(), 0.5f) << "the same count: left alone";
    social().updateFriendsMeter(true);
    EXPECT_FLOAT_EQ(meterFill(), 0.4f);
    EXPECT_FLOAT_EQ(markerY(), two);

    setFriends(0);
    social().updateFriendsMeter(false);
    EXPECT_FLOAT_EQ(meterFill(), 0.4f) << "no friends: only a forced refresh";
    EXPECT_EQ(social().setFriends, 0);
    social().updateFriendsMeter(true);
    EXPECT_FLOAT_EQ(meterFill(), 0);
    EXPECT_FLOAT_EQ(markerY(), -332);
}

TEST_F(FriendsMeter, TheFirstThreeFriendsRewardsBesideTheirSteps) {
    switchTo(6);
    // The reward labels are children 2 to 4, after the fill and the marker, hence n + 1.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(
            social().FriendsMeter->child(static_cast<size_t>(n) + 1).getComponent<engine::Text>()->text(),
            std::to_string(ReturnInfo::getFriendsRewardValue(n).amount) + "x");
    EXPECT_EQ(social().FriendsMeter->child(2).getComponent<engine::Text>()->text(), "100x");
    EXPECT_EQ(social().FriendsMeter->child(4).getComponent<engine::Text>()->text(), "200x");
}

TEST_F(FriendsMeter, NoRewardWaitsSoEnteringTheOutdoorsLocksNothing) {
    EXPECT_FALSE(social().onNewRewardForNewFriendShow());
    EXPECT_FALSE(social().isInvoking("showRewardFriendsNew"));
}

} // namespace
} // namespace paw::test
