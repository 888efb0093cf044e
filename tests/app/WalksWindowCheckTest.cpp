#include "tests/app/FriendsRun.hpp"
#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Ann's invitation waits for Bob: his walk-invitations button outdoors, the invitations window with
// her row, and once he accepted, the accepted window.
TEST(WalksWindowCheck, TheInvitationsButtonTheWindowWithAnnsRowThenTheAcceptedWindow) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::string cloud = (temp / "cloud").string();
    twoPlayersBecomeFriends(temp, cloud);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(
        playWalk(temp / "ann", cloud, inviteToWalk(), {"--player", "Ann"}, "2026-12-28T11:00:00Z").empty());
    const auto dumps = playInWindow(temp, temp / "bob", acceptWalk(), {"--player", "Bob"});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back()["cloudHub"]["partyMembers"], 1);
}

} // namespace
} // namespace paw::test
