#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include "game/cloud/links/InviteLink.hpp"

#include <string>

namespace paw::test {
namespace {

// A returning player signs in from the home's sign and walks the room arrows to the outdoors.
Walk signedInOutdoors() {
    Walk walk{17.5, "", {}};
    walk.tap("notSignedIn", "SignInWindow_NOFF");
    walk.tap("SignInFindSingInBtn");
    walk.at += 1.5;
    for (int room = 1; room < 6; ++room) {
        walk.tap("right");
        walk.at += 1.1;
    }
    return walk;
}

// A signed-in player outdoors sees the friends meter, opens the add-friend preview and, with no
// friends yet, the friend list's invite panel.
TEST(FriendsWindowCheck, TheMeterThePreviewAndTheFriendListPassTheLayoutCheck) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk = signedInOutdoors();
    walk.look("FriendsMeter");
    // The first press of the action button plays with the pet; the second opens the room's menu.
    walk.tap("ActionButton");
    walk.at += 2;
    walk.tap("ActionButton", "AddFriendBtn");
    walk.tap("AddFriendBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "SendFirstInvite_NOFF");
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

} // namespace
} // namespace paw::test
