/*
 * Plays walk invitations between this player and Ann through the cloud, without any windows. An
 * invitation lies in the invited player's walk node under the inviter's id; the answer goes to the
 * inviter's walk node under the inviter's own id. Each step is followed by settle(), so that
 * writes and listener reports are through before the tests read the delivered codes, the queue,
 * the hosts and the party. Delivered codes add up over a test and are compared in order.
 */
#include "tests/game/cloud/walks/WalksFixture.hpp"

#include <optional>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using Ids = std::vector<std::string>;
using CodeList = std::vector<int>;

TEST_F(Walks, AnInvitationAnnAcceptsPutsHerInTheParty) {
    addSocialHub();
    // Empty until the callback runs, so a callback that did not come differs from one that
    // reported false.
    std::optional<bool> sent;
    hub().walkInviteSend(annUid, [&](bool ok) { sent = ok; });
    settle();
    EXPECT_EQ(sent, true);
    EXPECT_EQ(delivered(), CodeList{Codes::walkSent});
    EXPECT_TRUE(annReads(annUid + "/walk/" + uid) != "null") << "the invitation waits under Ann's walk node";

    ASSERT_TRUE(annAnswers(Codes::walkYes));
    EXPECT_EQ(delivered(), (CodeList{Codes::walkSent, Codes::walkAcceptedByFriend, Codes::walkReadyFriend}));
    EXPECT_EQ(party(), Ids{annUid});
    EXPECT_TRUE(hosts().empty()) << "the player's own party node is no invitation";
    EXPECT_FALSE(node("walk").exists()) << "12 had the walk node deleted before 17";
}

TEST_F(Walks, AcceptingAnnsInvitationJoinsHerPartyAndDropsTheWaitingCode) {
    addSocialHub();
    ASSERT_TRUE(annInvitesThisPlayer());
    EXPECT_EQ(hosts(), Ids{annUid});
    EXPECT_TRUE(CloudGet::hasInviteForWalk.get());
    EXPECT_EQ(delivered(), CodeList{Codes::walkInvite});
    // With a hub present the invitation is delivered and queued as well, unlike the codes of the
    // test above, which are not looked for in the queue.
    EXPECT_EQ(queue(), CodeList{Codes::walkInvite}) << "it waits too, until an answer is sent";

    std::optional<bool> answered;
    hub().walkInviteAccept(annUid, Codes::walkYes, [&](bool ok) { answered = ok; });
    settle();
    EXPECT_EQ(answered, true);
    EXPECT_EQ(party(), Ids{annUid});
    EXPECT_TRUE(hosts().empty()) << "answered, it waits no more";
    EXPECT_EQ(delivered(), (CodeList{Codes::walkInvite, Codes::walkAcceptedByPlayer, Codes::walkReadyPlayer}));
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(node("walk").exists());
    EXPECT_EQ(annReads(annUid + "/walk/" + annUid + "/" + uid), "1");
}

TEST_F(Walks, ADeclineTellsTheInviterAndDropsTheHost) {
    addSocialHub();
    ASSERT_TRUE(annInvitesThisPlayer());
    std::optional<bool> answered;
    hub().walkInviteAccept(annUid, Codes::walkNo, [&](bool ok) { answered = ok; });
    settle();
    EXPECT_EQ(answered, true);
    EXPECT_TRUE(hosts().empty());
    EXPECT_TRUE(party().empty());
    EXPECT_EQ(delivered(), CodeList{Codes::walkInvite}) << "a decline raises nothing for the one declining";
    EXPECT_EQ(annReads(annUid + "/walk/" + annUid + "/" + uid), "2");

    // The roles change: now the player invites and Ann declines, and walkDeclined reaches the
    // player as the inviter.
    hub().walkInviteSend(annUid);
    settle();
    ASSERT_TRUE(annAnswers(Codes::walkNo));
    EXPECT_EQ(delivered(), (CodeList{Codes::walkInvite, Codes::walkSent, Codes::walkDeclined}));
    EXPECT_TRUE(party().empty());
}

TEST_F(Walks, TheSameHostReportedTwiceIsListedOnceAndQueuedOnce) {
    addSocialHub();
    ASSERT_TRUE(annInvitesThisPlayer());
    // Fresh listeners report what is already in the cloud once more. The code is therefore
    // delivered twice, while the host and the queued code must stay single.
    hub().removeAllListenersOnSignOut();
    attachListeners();
    EXPECT_EQ(hosts(), Ids{annUid});
    EXPECT_EQ(delivered(), (CodeList{Codes::walkInvite, Codes::walkInvite}));
    EXPECT_EQ(queue(), CodeList{Codes::walkInvite});
}

TEST_F(Walks, NeitherTheOwnPartyNodeNorAPartyKeyIsAnInvitation) {
    addSocialHub();
    // The listeners are off while both nodes are written, so they meet them in their first report
    // and not as later changes.
    hub().removeAllListenersOnSignOut();
    serverWrites("walk/" + uid + "/" + annUid, 2);
    serverWrites("walk/partyOld", "x");
    attachListeners();
    EXPECT_TRUE(hosts().empty());
    EXPECT_FALSE(CloudGet::hasInviteForWalk.get());
    EXPECT_EQ(delivered(), CodeList{Codes::walkDeclined}) << "only the answer under the party node";
    EXPECT_TRUE(queue().empty());
}

TEST_F(Walks, AnAcceptanceWithoutAHubWaitsAndStillJoinsTheParty) {
    // No hub was added here, so a code cannot be delivered. The acceptance is queued instead, and
    // the party is filled without waiting for a hub.
    hub().walkInviteSend(annUid);
    settle();
    EXPECT_TRUE(queue().empty()) << "a sent invitation without a hub raises nothing";
    ASSERT_TRUE(annAnswers(Codes::walkYes));
    EXPECT_EQ(queue(), CodeList{Codes::walkAcceptedByFriend});
    EXPECT_EQ(party(), Ids{annUid});
}

TEST_F(Walks, AnAcceptanceWhileSignedOutIsNotRecorded) {
    addSocialHub();
    hub().walkInviteSend(annUid);
    settle();
    // Signed out only after sending, so the invitation is out and just the recording of Ann's
    // answer is put to the test.
    game.cloud().gameService().signOut();
    ASSERT_TRUE(annAnswers(Codes::walkYes));
    EXPECT_TRUE(party().empty());
    EXPECT_EQ(delivered(), CodeList{Codes::walkSent});
}

TEST_F(Walks, TheStartUpOnlineCheckKeepsWhatTheListenersReportedBeforeIt) {
    ASSERT_TRUE(annInvitesThisPlayer());
    // Runs after the listeners have reported. If it began by clearing the hosts, the invitation
    // just received would be lost.
    hub().checkOnlineStuffB();
    EXPECT_EQ(hosts(), Ids{annUid});
    EXPECT_TRUE(CloudGet::hasInviteForWalk.get());
}

TEST_F(Walks, AnInvitationToAStrangerFails) {
    addSocialHub();
    std::optional<bool> sent;
    // The cloud knows no such player, so the failure comes back both through the callback and as a
    // code.
    hub().walkInviteSend("stranger", [&](bool ok) { sent = ok; });
    settle();
    EXPECT_EQ(sent, false);
    EXPECT_EQ(delivered(), CodeList{Codes::inviteFailed});
}

TEST_F(Walks, AFailedAnswerChangesNeitherListAndStillDropsTheWaitingCode) {
    addSocialHub();
    ASSERT_TRUE(annInvitesThisPlayer());
    // Put in by hand, so that there is an entry a failed answer could wrongly remove.
    CloudGet::walkHostsInvitors->push_back("stranger");
    hub().walkInviteAccept("stranger", Codes::walkNo);
    settle();
    EXPECT_EQ(hosts(), (Ids{annUid, "stranger"}));
    EXPECT_EQ(delivered(), (CodeList{Codes::walkInvite, Codes::inviteFailed}));
    // One queued code stands for all waiting invitations, so it goes with any answer, even though
    // Ann is still among the hosts.
    EXPECT_TRUE(queue().empty());
}

} // namespace
} // namespace paw::test
