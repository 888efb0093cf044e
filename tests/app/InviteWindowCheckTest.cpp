#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/links/InviteLink.hpp"

#include <string>

namespace paw::test {
namespace {

// A new player who came by a referral link and gave the pet a snack signs in from the steps window:
// both steps are ticked and the snack button brings the welcome gift.
TEST(InviteWindowCheck, TheInvitedPlayersStepsAndWelcomeGiftPassTheLayoutCheck) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    const Walk walk = invitedPlayerClaimsTheGift();
    const auto dumps =
        playInWindow(walk, {"--player", "Cara", "--link", InviteLink::referral("annId")}, snackGiven);
    ASSERT_FALSE(dumps.empty());
    EXPECT_TRUE(shownInDump(dumps[3]["objects"], "checkMark1"));
    EXPECT_EQ(shownText(dumps[4]["objects"], "coinsSet"), "225");
}

// A player whose new friend's reward waits goes outdoors: the reward window shows it; then the
// friend list's invite-rewards panel opens the invite window.
TEST(InviteWindowCheck, AFriendsRewardOutdoorsAndTheInviteWindowPassTheLayoutCheck) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{17.5, "", {}};
    walk.toOutdoors();
    walk.at += 3;
    walk.look("RewardWindow");
    walk.look("FriendsMeter");
    // Once the reward window has gone; the first press of the action button plays with the pet.
    walk.at += 5;
    walk.tap("ActionButton");
    walk.at += 2;
    walk.tap("ActionButton", "AddFriendBtn");
    walk.tap("AddFriendBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "sendInvitesReward_NOFF");
    walk.tap("InviteRewardsBtn", "inviteWindow_NOFF");
    const auto waiting = [](const std::filesystem::path& data) {
        auto db = platform::SaveDatabase::open(data);
        platform::SaveFile save(*db);
        save.saveStringStringMap(CloudGet::friendsDictKey, {{"beaId", "Bea"}});
        save.saveStringIntMap(keys::friendRewardsHolder, {{"beaId", 1}});
        save.saveInt(keys::friendsMeterFriendsReward, 1);
    };
    const auto dumps = playInWindow(walk, {"--player", "Ann"}, waiting);
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(shownText(dumps[0]["objects"], "quantityRewardText"), "100x");
    EXPECT_EQ(shownText(dumps[5]["objects"], "textStatusNumber"), "0");
    EXPECT_FALSE(shownText(dumps[5]["objects"], "textMain2").empty());
}

} // namespace
} // namespace paw::test
