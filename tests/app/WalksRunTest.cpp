#include "tests/app/FriendsRun.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace paw::test {
namespace {

// Friends already: Ann invites Bob to walk from the outdoors' walk button; Bob, back outdoors,
// opens his walk invitations, accepts hers and starts the walk from the accepted window; Ann,
// back outdoors, learns it. Each has the other in the walk party.
void walkTogether(const TempFolder& temp, const std::string& cloud) {
    twoPlayersBecomeFriends(temp, cloud);
    if (::testing::Test::HasFatalFailure()) return;

    ASSERT_FALSE(
        playWalk(temp / "ann", cloud, inviteToWalk(), {"--player", "Ann"}, "2026-12-28T11:00:00Z").empty());

    // The accepted window's button starts the walk, with Ann in its party list.
    Walk accept = acceptWalk();
    accept.tap("startWalkBtn");
    accept.waitFor("showPartyMembersS");
    accept.at += 1;
    accept.look("partyMemberTemplate(Clone)");
    const auto bob = playWalk(temp / "bob", cloud, accept, {"--player", "Bob"}, "2026-12-28T11:05:00Z");
    ASSERT_FALSE(bob.empty());
    const auto& walking = bob[bob.size() - 2];
    EXPECT_EQ(walking["scene"], "WalkReal");
    EXPECT_EQ(shownText(walking["objects"], "playerNameText"), "Ann");
    EXPECT_EQ(bob.back()["cloudHub"]["partyMembers"], 1) << bob.back()["cloudHub"].dump();
    EXPECT_EQ(bob.back()["cloudHub"]["walkInvitations"], 0);

    Walk back = outdoors();
    back.at += 4;
    back.look("inviteAcceptedFromFriend_NOFF");
    const auto again = playWalk(temp / "ann", cloud, back, {"--player", "Ann"}, "2026-12-28T11:10:00Z");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.back()["cloudHub"]["partyMembers"], 1) << again.back()["cloudHub"].dump();
}

TEST(WalksRun, AnInvitationAcceptedPutsEachInTheOthersWalkPartyOnOneStore) {
    TempFolder temp;
    walkTogether(temp, (temp / "cloud").string());
}

TEST(WalksRunServer, AnInvitationAcceptedPutsEachInTheOthersWalkPartyThroughAServer) {
    TempFolder temp;
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    ASSERT_GT(server.port(), 0);
    walkTogether(temp, server.url());
}

} // namespace
} // namespace paw::test
