/*
 * Presses the buttons of the home's walk invitation windows and checks what the player sees and
 * what Ann then finds in the cloud. annInvitesThisPlayer brings an invitation in, opening the list
 * with onSocialInfoClickMainActivity makes the rows, and a row's accept or deny sends the answer.
 * Effects due at the click are checked before settle(), those that need the cloud's answer after
 * it.
 */
#include "tests/game/cloud/walks/WalksFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "scenes/home/social/HomeSocialWalks.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using Ids = std::vector<std::string>;
using CodeList = std::vector<int>;

// The home's hub with its walk windows, Ann's invitation waiting.
struct WalkWindows : Walks {
    SocialAspectLogic* social = nullptr;

    // The hub comes first, since the windows are placed under its transform and built with it as
    // an argument. The frame lets the new objects start before a test uses them.
    void SetUp() override {
        Walks::SetUp();
        social = &addSocialHub();
        scenes::home::noticeWindows(world(), social->transform(), *social);
        scenes::home::walkWindows(world(), social->transform(), social->transform(), *social);
        game.frame();
    }
    // Rows already marked destroyed can still hang under the parent, so they are left out.
    std::vector<giftInfoLogic*> rows() {
        std::vector<giftInfoLogic*> found;
        for (engine::Transform* row : social->newInviteInfoParent->transform().children())
            if (!row->gameObject().isDestroyed()) found.push_back(row->gameObject().getComponent<giftInfoLogic>());
        return found;
    }
    std::string nameOn(giftInfoLogic& row) { return row.playerNameText->text(); }
    bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    engine::GameObject& hand() { return social->newSocialInfoBtn->child(0); }
};

TEST_F(WalkWindows, AnnsInvitationShowsTheButtonAndHerRowWhoseAcceptJoinsHerParty) {
    ASSERT_TRUE(annInvitesThisPlayer());
    EXPECT_TRUE(shown(social->newSocialInfoBtn));
    EXPECT_TRUE(hand().activeSelf()) << "no invitation accepted yet: the hint points at it";

    social->onSocialInfoClickMainActivity();
    EXPECT_TRUE(shown(social->newInviteWindow_NOFF));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOn(*rows()[0]), "Ann");
    EXPECT_FLOAT_EQ(rows()[0]->transform().localScale().x, 1.75f);
    EXPECT_TRUE(queue().empty()) << "opening the list drops 15";

    rows()[0]->onClickAccept();
    EXPECT_EQ(ReturnInfo::E3getInt(SocialAspectLogic::socialClickedKey, 0), 1) << "at once";
    EXPECT_TRUE(shown(social->PlsWait_Loading_NOFF));
    EXPECT_FALSE(shown(social->newInviteWindow_NOFF));
    settle();
    game.advance(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(party(), Ids{annUid});
    EXPECT_TRUE(shown(social->inviteAcceptedFromFriend_NOFF));
    EXPECT_EQ(social->friendAcceptedInfoText->text(),
              "Invitation accepted! Time to start walking :) \n Click on the button and start walking!");
    EXPECT_FALSE(shown(social->PlsWait_Loading_NOFF)) << "the answer took the overlay away";

    // Switching the button off and on would start the hint anew. The hand is hidden by itself in
    // between, so it could be seen only if the hint turned it on, and 2.5 s goes past the two
    // seconds after which it would point again.
    social->newSocialInfoBtn->setActive(false);
    hand().setActive(false);
    social->newSocialInfoBtn->setActive(true);
    game.advance(2.5);
    EXPECT_FALSE(hand().activeSelf()) << "accepted once, the hint is over";
}

TEST_F(WalkWindows, TheHintPointsAgainTwoSecondsLater) {
    ASSERT_TRUE(annInvitesThisPlayer());
    social->newSocialInfoBtn->setActive(false);
    social->newSocialInfoBtn->setActive(true);
    EXPECT_TRUE(hand().activeSelf());
    // Hidden here, the hand can come back only by the timer: still off at 1.5 s, on again by 2.5
    // s.
    hand().setActive(false);
    game.advance(1.5);
    EXPECT_FALSE(hand().activeSelf());
    game.advance(1);
    EXPECT_TRUE(hand().activeSelf());
}

TEST_F(WalkWindows, AnInvitationOfNoFriendIsNotListedButKeepsWaiting) {
    ASSERT_TRUE(annInvitesThisPlayer());
    // An id without a friend's name gets no row, yet opening the list must not drop it from the
    // hosts.
    CloudGet::walkHostsInvitors->push_back("removedFriend");
    social->onSocialInfoClickMainActivity();
    game.frame();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->inviterID, annUid);
    EXPECT_EQ(hosts(), (Ids{annUid, "removedFriend"}));
}

TEST_F(WalkWindows, ADeniedRowGoesAtOnceAndAnnHearsNo) {
    ASSERT_TRUE(annInvitesThisPlayer());
    social->onSocialInfoClickMainActivity();
    ASSERT_EQ(rows().size(), 1u);
    rows()[0]->onClickDeny();
    // A frame passes but no settle(), so the row's going cannot hang on the cloud's answer.
    game.frame();
    EXPECT_TRUE(rows().empty()) << "before the cloud answered";
    settle();
    game.advance(1);
    EXPECT_TRUE(hosts().empty());
    EXPECT_FALSE(shown(social->PlsWait_Loading_NOFF));
    // An answer lies under the inviter's own id in the inviter's walk node, keyed by the one who
    // answers: "1" for yes, "2" for no.
    EXPECT_EQ(annReads(annUid + "/walk/" + annUid + "/" + uid), "2");
}

TEST_F(WalkWindows, DenyAllAnswersEveryFriendButNeverThePlayersOwnPartyNode) {
    // The player invites Ann first, so that her answer creates walk/uid/annUid. Her own invitation
    // then lies beside it, and denying all has to tell the two apart.
    hub().walkInviteSend(annUid);
    settle();
    ASSERT_TRUE(annAnswers(Codes::walkNo)) << "the player's own party node now sits under its walk node";
    ASSERT_TRUE(annInvitesThisPlayer());
    ASSERT_EQ(hosts(), Ids{annUid});
    social->deleteAllWalkInvites();
    settle();
    EXPECT_TRUE(hosts().empty());
    EXPECT_TRUE(queue().empty());
    // An answer the cloud refuses is delivered as inviteFailed, so a count of 0 shows that none
    // was tried on the player's own node.
    const CodeList codes = delivered();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Codes::inviteFailed), 0) << "no refused answer to oneself";
    EXPECT_EQ(annReads(annUid + "/walk/" + annUid + "/" + uid), "2");
}

TEST_F(WalkWindows, InvitingTheActiveFriendNeedsASignedInPlayer) {
    // Set by hand in place of choosing a friend in the list.
    social->activeFriend = annUid;
    game.cloud().gameService().signOut();
    social->onSelectWalkSend();
    settle();
    // Signed out, the press writes no invitation and brings up no overlay to wait behind.
    EXPECT_EQ(annReads(annUid + "/walk/" + uid), "null");
    EXPECT_FALSE(shown(social->PlsWait_Loading_NOFF));

    ASSERT_TRUE(game.signInGameService());
    social->onSelectWalkSend();
    EXPECT_TRUE(shown(social->PlsWait_Loading_NOFF));
    settle();
    EXPECT_NE(annReads(annUid + "/walk/" + uid), "null");
    // One code for two presses: the one made while signed out delivered nothing.
    EXPECT_EQ(delivered(), CodeList{Codes::walkSent});
    EXPECT_EQ(social->infoWindowSucces_Text->text(), "Success");
}

} // namespace
} // namespace paw::test
