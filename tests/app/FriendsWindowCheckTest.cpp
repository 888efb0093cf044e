#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include "game/cloud/links/InviteLink.hpp"

#include <string>

namespace paw::test {
namespace {

// A signed-in player outdoors sees the friends meter, opens the add-friend preview and, with no
// friends yet, the friend list's invite panel.
TEST(FriendsWindowCheck, TheMeterThePreviewAndTheFriendListPassTheLayoutCheck) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk = signedInOutdoors();
    walk.look("FriendsMeter");
    walk.openFriendList("AddFriendBtn", "SendFirstInvite_NOFF");
    const auto dumps = playInWindow(walk, {"--player", "Ann"});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "friendReward1"), "100x");
}

// A player who opened a friend's invitation signs in and goes outdoors: the request names the inviter.
TEST(FriendsWindowCheck, AnInvitationOpenedBeforeSignInIsOfferedOutdoorsWithTheInvitersName) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk = signedInOutdoors();
    // Once Zaru's greeting outdoors has flown in.
    walk.at += 4;
    walk.look("newFriendRequestWindow_NOFF");
    const auto dumps =
        playInWindow(walk, {"--player", "Bob", "--link", InviteLink::friendInvite("maxId", "Max")});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "newFriendNameTxt"), "Max");
}

// Ann's invite, sent headless, opened by Bob, who signs in and accepts it outdoors: the request
// names her; the new friend's reward window pays beside the meter's first step; then the friend
// list of a gift shows her row.
TEST(FriendsWindowCheck, TheRequestNamesTheInviterThenTheRewardAndTheListShowTheNewFriend) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    playerWithoutRoutines(temp.path() / "ann");
    const auto ann = playHeadless(temp.path() / "ann", (temp.path() / "cloud").string(), sendInvite().script,
                                  {"--player", "Ann"}, kMorning);
    ASSERT_FALSE(ann.empty());
    const std::string link = sharedLink(ann.back());
    ASSERT_FALSE(link.empty());

    // Once Zaru, whose friends tutorial the new friend ended, has flown off.
    Walk walk = acceptInvite(1);
    // Before the reward window comes over it.
    walk.tap("okBtn");
    walk.waitFor("RewardWindow");
    walk.look("RewardWindow");
    // The reward window goes by itself.
    walk.at += 8;
    walk.openFriendList("SendGiftBtn", "SelectAfriend_NOFF");
    const auto dumps = playInWindow(temp, temp.path() / "bob", walk, {"--player", "Bob", "--link", link});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[1]["objects"], "newFriendNameTxt"), "Ann");
    const auto& reward = dumps[3]["objects"];
    EXPECT_EQ(shownText(reward, "quantityRewardText"), "100x");
    EXPECT_EQ(shownText(reward, "friendsCount"), "1");
    EXPECT_TRUE(shownInDump(reward, "FriendsMeter"));
    const auto& list = dumps[dumps.size() - 2]["objects"];
    const auto* row = shownObject(list, "FriendFab(Clone)");
    ASSERT_TRUE(row);
    EXPECT_EQ(shownText((*row)["children"], "Label"), "Ann") << row->dump();
    EXPECT_EQ(shownText(list, "friendsCount"), "1");
    EXPECT_TRUE(shownInDump(list, "FriendsMeter"));
}

} // namespace
} // namespace paw::test
