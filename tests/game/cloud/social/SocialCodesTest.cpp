/*
 * Puts the social hub through its numbered codes and checks what the player sees and what stays in
 * the waiting queue. A code reaches the hub in two ways here: directly, by socialChangeVoid or
 * changeSocialStatus, or from CloudGet's social list, which checkAndRunSocial or a change of scene
 * replays. Much of the result comes on timers, so the tests advance the game's clock and look
 * shortly before and after a delay.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "platform/window/RichText.hpp"

namespace paw::test {
namespace {

using SocialCodes = SocialHubFixture;

TEST_F(SocialCodes, EveryCodeSendsExactlyOneUsageEvent) {
    for (int code : {1, 2, 3, 5, 6, 7, 10, 13, 14, 19, 69}) {
        // Compared as a difference, so events sent earlier for the same code do not count.
        const size_t before = usage(code);
        social().socialChangeVoid(code, "");
        EXPECT_EQ(usage(code), before + 1) << code;
    }
}

TEST_F(SocialCodes, AFriendThatWaitedIsShownOnReplayWithTheListAndMeter) {
    setFriends(1);
    CloudGet::addToSocialList(Codes::newFriend);
    social().checkAndRunSocial();
    ASSERT_TRUE(shown(social().youGotAnewFriend_NOFF));
    EXPECT_EQ(social().youGotAnewFriendText->text(), texts().youGotAnewFriendText(language(), 1));
    EXPECT_EQ(social().youGotAnewFriend_NOFF->child(3).getComponent<engine::Image>()->sprite(),
              "check_green");
    // The window is up at once, but the list is still empty here, so the row counted half a second
    // later was built by the replay.
    EXPECT_EQ(rows(), 0u);
    game.advance(0.5 + kSlack);
    EXPECT_EQ(rows(), 1u) << "the list half a second later";
    game.advance(0.15);
    EXPECT_FLOAT_EQ(meterFill(), 0.2f) << "the meter after 0.65 s";
}

TEST_F(SocialCodes, SignedInPastTheTutorialOnlyAWalkInvitationOrRequestStaysQueued) {
    struct Case {
        bool signedIn;
        std::vector<int> queued, after;
    };
    const Case cases[] = {
        {true, {4, 15, 2}, {15}},
        {true, {2, 4}, {}},
        {false, {4, 15}, {4, 15}},
    };
    for (const Case& c : cases) {
        signedIn(c.signedIn);
        // The list is static and shared by the cases: the 15 left by the first would otherwise
        // turn up in the second's result.
        CloudGet::deleteListSocial();
        for (int code : c.queued)
            CloudGet::instance->socialList->push_back(code);
        social().checkAndRunSocial();
        EXPECT_EQ(queue(), c.after) << c.signedIn << " " << c.queued.size();
    }
}

TEST_F(SocialCodes, TwoRequestsBeforeSignInQueueOneRequestAndOneNotice) {
    signedIn(false);
    social().opeNewFriendAcceptDeny(false);
    social().opeNewFriendAcceptDeny(false);
    EXPECT_EQ(queue(), std::vector<int>{Codes::friendRequest});
    ASSERT_TRUE(social().noticeNewFriendSignInOKref);
    game.frame();
    size_t notices = 0;
    for (engine::Transform* child : social().transform().children())
        notices += child->gameObject().name().starts_with("noticeNewFriendSignInOK");
    EXPECT_EQ(notices, 1u);
    EXPECT_EQ(social().noticeNewFriendSignInOKref->child(1).getComponent<engine::Text>()->text(),
              texts().signInNewFriendNew(language()));
    EXPECT_FALSE(shown(social().newFriendRequestWindow_NOFF));
}

TEST_F(SocialCodes, ARequestForASignedInPlayerShowsTheNameAsTyped) {
    signedIn(true);
    CloudGet::friendReqName = std::string("Zoë & <b>Max</b>");
    CloudGet::addToSocialList(Codes::friendRequest);
    social().changeSocialStatus(Codes::friendRequest, "");
    ASSERT_TRUE(shown(social().newFriendRequestWindow_NOFF));
    // The label holds rich text, so its runs are parsed and joined. A name whose tags were taken
    // as markup would lose its "<b>" here and the comparison would fail.
    std::string seen;
    for (const platform::StyledRun& run : platform::RichText::parse(social().newFriendNameTxt->text()))
        seen += run.text;
    EXPECT_EQ(seen, "Zoë & <b>Max</b>");
    EXPECT_TRUE(queue().empty()) << "the request took itself off";
}

TEST_F(SocialCodes, EnteringTheOutdoorsDropsTheGiftCodes) {
    signedIn(true);
    for (int code : {8, 9, 10, 15})
        CloudGet::instance->socialList->push_back(code);
    switchTo(6);
    // 8, 9 and 10 go without being run, hence no usage event for them, while 15 is run once and
    // still stays queued.
    EXPECT_EQ(queue(), std::vector<int>{15});
    for (int code : {8, 9, 10})
        EXPECT_EQ(usage(code), 0u) << code;
    EXPECT_EQ(usage(15), 1u);
}

TEST_F(SocialCodes, ARemovalEmptiesTheListAndRebuildsItASecondLater) {
    setFriends(2);
    social().createFriendList();
    game.frame();
    ASSERT_EQ(rows(), 2u);
    // setFriends numbers from 1, so f101 is "Pal 1" and the row that comes back has to read "Pal
    // 2".
    CloudGet::instance->friendsDict->erase("f101");
    social().socialChangeVoid(Codes::friendRemoved, "");
    game.frame();
    EXPECT_EQ(rows(), 0u);
    game.advance(0.9);
    EXPECT_EQ(rows(), 0u);
    game.advance(0.1 + kSlack);
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(social().FriendFabParentSetTo->child(0).child(0).getComponent<engine::Text>()->text(), "Pal 2");
    EXPECT_FLOAT_EQ(meterFill(), 0.2f) << "forced";
}

} // namespace
} // namespace paw::test
