#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "engine/ui/Canvas.hpp"

namespace paw::test {
namespace {

using FriendList = SocialHubFixture;

TEST_F(FriendList, APreviewsButtonShowsTheListWithThePanelForTheAction) {
    struct Case {
        int friends, action;
        bool none, choose, rewards;
    };
    const Case cases[] = {{0, 1, true, false, false},
                          {0, 2, true, false, false},
                          {2, 1, false, false, true},
                          {2, 3, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friends * 10 + c.action);
        setFriends(c.friends);
        social().afterPreviewDoOnClickDo(c.action);
        EXPECT_TRUE(shown(social().FriendsWindow_NOFF));
        EXPECT_EQ(shown(social().SendFirstInvite_NOFF), c.none);
        EXPECT_EQ(shown(social().SelectAfriend_NOFF), c.choose);
        EXPECT_EQ(shown(social().sendInvitesReward_NOFF), c.rewards);
        EXPECT_EQ(social().activePreviewActionID, c.action);
    }
}

TEST_F(FriendList, APreviewWindowHandsItsActionToTheListAndCloses) {
    setFriends(1);
    switchTo(6);
    social().onSendGiftBtnClick();
    ASSERT_TRUE(social().activePreviewWindow);
    engine::GameObject* pet = game.find("PetCanvas");
    ASSERT_TRUE(pet);
    EXPECT_GT(engine::Canvas::sortingOf(*social().activePreviewWindow)->sortingOrder(),
              engine::Canvas::sortingOf(*pet)->sortingOrder())
        << "the window draws over the pet";
    engine::GameObject* button = game.find("PreviewBtn");
    ASSERT_TRUE(button);
    ASSERT_TRUE(game.tap("PreviewBtn"));
    game.frame();
    EXPECT_EQ(social().activePreviewActionID, 2);
    EXPECT_TRUE(shown(social().SelectAfriend_NOFF));
    EXPECT_FALSE(social().activePreviewWindow) << "the preview closed itself";
}

TEST_F(FriendList, ARowPicksTheFriendForTheChosenAction) {
    setFriends(2);
    social().createFriendList();
    social().afterPreviewDoOnClickDo(3);
    game.frame();
    ASSERT_EQ(rows(), 2u);
    ASSERT_TRUE(game.tap("FriendFab(Clone)"));
    EXPECT_EQ(social().activeFriend, "f101");
    EXPECT_FALSE(shown(social().WindowFriendDo_NOFF)) << "a walk invitation";
    // The add-a-friend action keeps the list and opens the friend's actions.
    social().activePreviewActionID = 1;
    ASSERT_TRUE(game.tap("FriendFab(Clone)"));
    EXPECT_TRUE(shown(social().WindowFriendDo_NOFF));
    EXPECT_TRUE(shown(social().FriendsWindow_NOFF));
}

TEST_F(FriendList, NamesAreLookedUpByTheIdAfterTheFirstEqualSign) {
    setFriends(2);
    EXPECT_EQ(social().getFriendNameFromID("f102"), "Pal 2");
    EXPECT_EQ(social().getFriendNameFromID("gift=f101"), "Pal 1");
    EXPECT_EQ(social().getFriendNameFromID("a=f101=x"), "");
    EXPECT_EQ(social().getFriendNameFromID("nobody"), "");
    EXPECT_EQ(SocialAspectLogic::ExtractStringAfterEqualSign("a=b=c"), "b=c");
    EXPECT_EQ(SocialAspectLogic::ExtractStringAfterEqualSign("plain"), "plain");
}

TEST_F(FriendList, TheEndOfTheMainTutorialOffersAWaitingRequest) {
    signedIn(false);
    game.preferences().setInt(keys::tutDoneN, 0);
    social().onEndTutorialCheckIfFriendInvite();
    EXPECT_FALSE(social().noticeNewFriendSignInOKref) << "nothing waits";
    CloudGet::addToSocialList(Codes::friendRequest);
    social().onEndTutorialCheckIfFriendInvite();
    EXPECT_TRUE(social().noticeNewFriendSignInOKref) << "the notice, though the preference is not set yet";
    EXPECT_EQ(queue(), std::vector<int>{Codes::friendRequest});
    signedIn(true);
    social().onEndTutorialCheckIfFriendInvite();
    EXPECT_TRUE(shown(social().newFriendRequestWindow_NOFF));
    EXPECT_TRUE(queue().empty());
}

TEST_F(FriendList, DenyingARequestForgetsTheLink) {
    CloudGet::dynamicUrlSaved = std::string("U5friendInviteMax");
    social().acceptFriendRequest(false);
    EXPECT_EQ(CloudGet::dynamicUrlSaved.get(), CloudGet::handledLink);
}

} // namespace
} // namespace paw::test
