/*
 * Takes a friendship through both directions between this game and Ann. In the first test she
 * invites, and the received link leads to a queued request that this player accepts; in the second
 * she accepts this player's invite, and the social windows show the result. Both end by reading
 * Ann's side of the store, as a friendship has to be recorded for both players.
 */
#include "tests/game/cloud/friends/TwoPlayersFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/links/InviteLink.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"
#include "tests/support/TempFolder.hpp"

#include <map>
#include <memory>
#include <optional>

namespace paw::test {
namespace {

using Codes = CloudGet::SocialCodes;

TEST_F(TwoPlayers, AnAcceptedInviteMakesEachTheOthersFriendWithPlainNames) {
    attachListeners();
    const std::string link = annInvite();
    ASSERT_FALSE(link.empty());
    game.cloud().receiveLink(link);
    settle();
    EXPECT_EQ(queue(), std::vector<int>{Codes::friendRequest});
    EXPECT_EQ(CloudGet::friendReqID.get(), annUid);
    EXPECT_EQ(CloudGet::friendReqName.get(), "Ann");

    // Drops the handled request, so the next comparison sees the acceptance codes alone, in their
    // order.
    CloudGet::deleteListSocial();
    hub().saveFriendToDatabaseTask(CloudGet::friendReqID, CloudGet::friendReqName);
    settle();
    EXPECT_EQ(queue(), (std::vector<int>{Codes::accepted, Codes::newFriend}));
    EXPECT_EQ(hub().friendsDict->at(annUid), "Ann");
    EXPECT_EQ(save().loadString(CloudGet::dynamicLinkKey), CloudGet::handledLink);
    EXPECT_EQ(annReads(annUid + "/friends/" + uid), "\"Bob\"");
}

TEST_F(TwoPlayers, AnnAcceptingThisPlayersInviteShowsHerInTheListAndOneStepOnTheMeter) {
    // The windows are built before the friend arrives, since the hub shows the change at once and
    // the checks reach the widgets through its pointers.
    SocialAspectLogic& social = addSocialHub();
    scenes::home::friendWindows(world(), social.transform(), social);
    scenes::home::friendsMeter(world(), social.transform(), social);
    scenes::home::requestWindows(world(), social.transform(), social);
    attachListeners();
    hub().createInviteDynLinkSendFriendInviteTask();
    settle();
    ASSERT_FALSE(CloudGet::deepLinkUrl.get().empty()) << "code 5 had its link";
    ASSERT_FALSE(game.deviceInfo().sharedTexts().empty()) << "and handed it to the share sheet";
    // The last shared text is the one this invite produced, and it must carry the same link that
    // deepLinkUrl holds.
    const platform::SharedText& shared = game.deviceInfo().sharedTexts().back();
    EXPECT_EQ(shared.title, "Let's play Paw Ville together :)");
    EXPECT_EQ(shared.text, shared.title + "\nClick on this link to add " + hub().returnUserName() +
                               " as your friend :)\n" + CloudGet::deepLinkUrl.get());
    // The roles are seen from Ann's side: she is the caller accepting, and this player is the
    // inviter.
    const std::map<std::string, platform::Cloud::Value> args{
        {"yourID", annUid}, {"yourName", "Ann"}, {"inviterID", uid}, {"inviterName", "Bob"}};
    std::optional<bool> saved;
    ann->call("saveFriend", args, [&](platform::CloudResult r, std::string) {
        EXPECT_TRUE(r.ok()) << r.error;
        saved = r.ok();
    });
    runUntil([&] { return annAnswered(saved); }, 5);
    ASSERT_TRUE(saved.value_or(false));
    // Ann's call is finished at this point, but this game's listeners still need time to receive
    // the new friend.
    game.advance(1);

    EXPECT_TRUE(queue().empty()) << "delivered to the hub at once";
    EXPECT_EQ(hub().friendsDict->at(annUid), "Ann");
    EXPECT_TRUE(social.youGotAnewFriend_NOFF->activeSelf());
    // The list holds a single row, whose first child carries the name.
    ASSERT_EQ(social.FriendFabParentSetTo->childCount(), 1u);
    EXPECT_EQ(social.FriendFabParentSetTo->child(0).child(0).getComponent<engine::Text>()->text(), "Ann");
    // One friend fills a fifth of the meter, and the marker beside it moves along to match.
    EXPECT_FLOAT_EQ(social.FriendsMeter->child(0).getComponent<engine::Image>()->fillAmount(), 0.2f);
    EXPECT_NEAR(social.FriendsMeter->child(1).getComponent<engine::RectTransform>()->anchoredPosition().y,
                -198.6f, 1e-3f);
    EXPECT_EQ(annReads(annUid + "/friends/" + uid), "\"Bob\"");
}

} // namespace
} // namespace paw::test
