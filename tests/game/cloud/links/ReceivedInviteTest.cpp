/*
 * Delivers links through the cloud double and checks what CloudGet makes of them: a queued friend
 * request, a saved referral or nothing. It also covers the sending side, where the hub builds a
 * link and the test hands that link back as if it had been received. Both directions are
 * asynchronous, so each step is followed by settle() before the results are read.
 */
#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "game/cloud/links/InviteLink.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

namespace paw::test {
namespace {

using Codes = CloudGet::SocialCodes;
using LinkStatus = CloudGet::LinkStatus;

struct ReceivedInvite : FriendsFixture {
    void receive(const std::string& link) {
        game.cloud().receiveLink(link);
        settle();
    }
    void goOffline() { game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable); }
};

TEST_F(ReceivedInvite, AnotherPlayersInviteWaitsOnceAsARequest) {
    // An entry already waiting shows that the invite joins the end of the queue and replaces
    // nothing. The same link delivered twice still adds one request.
    CloudGet::addToSocialList(15);
    const std::string link = InviteLink::friendInvite("U5", "Zo\u00eb & <b>Max</b>");
    receive(link);
    receive(link);
    EXPECT_EQ(queue(), (std::vector<int>{15, Codes::friendRequest}));
    EXPECT_EQ(CloudGet::friendReqID.get(), "U5");
    EXPECT_EQ(CloudGet::friendReqName.get(), "Zo\u00eb & <b>Max</b>") << "shown as typed";
    EXPECT_EQ(CloudGet::dynamicUrlSaved.get(), InviteLink::parse(link)->value);
}

TEST_F(ReceivedInvite, TheOwnLinkAndAFriendsRaiseNothing) {
    CloudGet::dynamicUrlSaved = std::string("before");
    // The player's own link does fill in the request's id and name, but it queues nothing and
    // leaves the saved link as it was.
    receive(InviteLink::friendInvite(uid, "Me"));
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(CloudGet::friendReqID.get(), uid);
    EXPECT_EQ(CloudGet::friendReqName.get(), "Me");
    EXPECT_EQ(CloudGet::dynamicUrlSaved.get(), "before");

    hub().saveFriendID("U6", "Pal");
    receive(InviteLink::friendInvite("U6", "Pal"));
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(CloudGet::friendReqID.get(), uid) << "a friend's invite changes nothing";
}

TEST_F(ReceivedInvite, AReferralIsKeptForTheInviter) {
    receive(InviteLink::referral("U9"));
    EXPECT_EQ(CloudGet::deepLinkStatus.get(), LinkStatus::referralReceived);
    EXPECT_EQ(save().loadString(CloudGet::dynamicLinkKey), "U9");
    EXPECT_TRUE(queue().empty());
}

TEST_F(ReceivedInvite, TheSentInviteCarriesANumberedNameWhenThereIsNone) {
    for (const char* name : {"friend1", "friend2"}) {
        // Clearing the queue each round lets the check expect inviteReady alone. Receiving the
        // player's own link back exposes the name it carries, which counts up from friend1 to
        // friend2.
        CloudGet::deleteListSocial();
        hub().createInviteDynLinkSendFriendInviteTask();
        settle();
        ASSERT_EQ(queue(), std::vector<int>{Codes::inviteReady});
        receive(CloudGet::deepLinkUrl);
        EXPECT_EQ(CloudGet::friendReqID.get(), uid);
        EXPECT_EQ(CloudGet::friendReqName.get(), name);
    }
}

TEST_F(ReceivedInvite, OfflineNoInviteAndNoReferral) {
    goOffline();
    hub().createInviteDynLinkSendFriendInviteTask();
    hub().createInviteDynLink();
    settle();
    // The two offline failures are reported in different places: the friend invite through the
    // queue, the referral link through deepLinkStatus.
    EXPECT_EQ(queue(), std::vector<int>{Codes::inviteFailed});
    EXPECT_EQ(CloudGet::deepLinkStatus.get(), LinkStatus::failed);
    EXPECT_TRUE(CloudGet::deepLinkUrl->empty());
}

TEST_F(ReceivedInvite, AReferralLinkIsReady) {
    hub().createInviteDynLink();
    settle();
    EXPECT_EQ(CloudGet::deepLinkStatus.get(), LinkStatus::ready);
    receive(CloudGet::deepLinkUrl);
    // A referral is saved even when the inviter is the player, unlike an own friend invite, which
    // leaves the saved link alone.
    EXPECT_EQ(save().loadString(CloudGet::dynamicLinkKey), uid);
}

} // namespace
} // namespace paw::test
