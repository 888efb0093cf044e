/*
 * Tests the friend list of the social hub: which panel it opens with, what a tap on a row does,
 * how it scrolls and clips, and how ids and waiting requests are handled. A preview window leaves
 * its action in activePreviewActionID and opens the list; a row then puts its friend into
 * activeFriend and acts on that number. setFriends() supplies friends with ids from f101 and names
 * from "Pal 1", and createFriendList() has to follow it before rows can be tapped.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiQuery.hpp"

namespace paw::test {
namespace {

using FriendList = SocialHubFixture;

TEST_F(FriendList, APreviewsButtonShowsTheListWithThePanelForTheAction) {
    struct Case {
        int friends, action;
        bool none, choose, rewards;
    };
    // Without friends the first-invite panel shows whatever the action. With friends, action 1
    // shows the invite rewards and action 3 asks to select a friend.
    const Case cases[] = {{0, 1, true, false, false},
                          {0, 2, true, false, false},
                          {2, 1, false, false, true},
                          {2, 3, false, true, false}};
    for (const Case& c : cases) {
        // Friends and action as one number: two friends with action 3 are traced as 23.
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

TEST_F(FriendList, AskingForTheInvitePanelOpensTheListOnlyWithoutFriends) {
    for (const bool select : {false, true})
        for (const int friends : {0, 2}) {
            SCOPED_TRACE(std::string(select ? "selectFriendWindow" : "onPreviewSendInviteToFriends") +
                         " with " + std::to_string(friends));
            // The list is opened once with action 3 and then hidden, so if it shows afterwards the
            // call under test opened it, and the panels start from a known state.
            setFriends(friends);
            social().afterPreviewDoOnClickDo(3);
            social().FriendsWindow_NOFF->setActive(false);
            if (select)
                social().selectFriendWindow(2);
            else
                social().onPreviewSendInviteToFriends();
            EXPECT_EQ(shown(social().FriendsWindow_NOFF), friends == 0);
            EXPECT_EQ(shown(social().SendFirstInvite_NOFF), friends == 0);
            EXPECT_EQ(shown(social().SelectAfriend_NOFF), friends > 0) << "with friends nothing changes";
            EXPECT_EQ(social().activePreviewActionID, 3);
        }
}

TEST_F(FriendList, APreviewWindowHandsItsActionToTheListAndCloses) {
    setFriends(1);
    switchTo(6);
    social().onSendGiftBtnClick();
    ASSERT_TRUE(social().activePreviewWindow);
    engine::GameObject* pet = game.find("PetCanvas");
    ASSERT_TRUE(pet);
    // Compares the canvases' sorting orders; with an equal or lower one the pet could cover the
    // preview.
    EXPECT_GT(engine::Canvas::sortingOf(*social().activePreviewWindow)->sortingOrder(),
              engine::Canvas::sortingOf(*pet)->sortingOrder())
        << "the window draws over the pet";
    engine::GameObject* button = game.find("PreviewBtn");
    ASSERT_TRUE(button);
    ASSERT_TRUE(game.tap("PreviewBtn"));
    game.frame();
    // The gift preview's action is 2, and with one friend it leads to selecting a friend, as
    // action 3 does.
    EXPECT_EQ(social().activePreviewActionID, 2);
    EXPECT_TRUE(shown(social().SelectAfriend_NOFF));
    // The pointer itself must be null again, not merely point to a hidden window.
    EXPECT_FALSE(social().activePreviewWindow) << "the preview closed itself";
}

TEST_F(FriendList, ARowPicksTheFriendForTheChosenAction) {
    // Signed out, the walk invitation would open the sign-in window over the list.
    signedIn(true);
    setFriends(2);
    social().createFriendList();
    social().afterPreviewDoOnClickDo(3);
    game.frame();
    ASSERT_EQ(rows(), 2u);
    // The rows share this name, and the tap reaches the first of them, hence f101 below.
    ASSERT_TRUE(game.tap("FriendFab(Clone)"));
    EXPECT_EQ(social().activeFriend, "f101");
    EXPECT_FALSE(shown(social().WindowFriendDo_NOFF)) << "a walk invitation";
    // Its please-wait overlay goes with the cloud's answer.
    game.advance(1);
    // The add-a-friend action keeps the list and opens the friend's actions.
    social().activePreviewActionID = 1;
    // The same row now follows the action set just above: the action is read at the tap, not fixed
    // when the row is made.
    ASSERT_TRUE(game.tap("FriendFab(Clone)"));
    EXPECT_TRUE(shown(social().WindowFriendDo_NOFF));
    EXPECT_TRUE(shown(social().FriendsWindow_NOFF));
}

// Whether any of the row shows inside the list's view.
bool inView(const engine::GameObject& row) {
    const auto clip = engine::DrawOrder::clipOf(row);
    const auto rect = engine::DrawOrder::screenRectOf(row);
    // Without a clip nothing cuts the row off, so it counts as in view.
    if (!clip || !rect) return true;
    const engine::Rect seen = engine::DrawOrder::overlap(*clip, *rect);
    // A row that only touches the view's edge has an overlap of zero height and counts as out of
    // view.
    return seen.width > 0 && seen.height > 0;
}

TEST_F(FriendList, TwelveFriendsScrollThroughTheListAndOnlyTheRowsInItsViewShowAndTakeTaps) {
    setFriends(12);
    social().createFriendList();
    social().afterPreviewDoOnClickDo(3);
    game.frame();
    ASSERT_EQ(rows(), 12u);
    engine::GameObject& parent = *social().FriendFabParentSetTo;
    engine::GameObject& first = parent.child(0);
    engine::GameObject& last = parent.child(11);
    EXPECT_TRUE(inView(first));
    EXPECT_FALSE(inView(last)) << "the twelfth row runs past the list's bottom";
    // Raw pointer events at the row's own position, though it lies outside the view: this shows
    // that clipping stops the tap as well as the drawing.
    const engine::Vector2 lastAt = engine::UiQuery::screenCenterOf(last);
    game.pointer(engine::InputEvent::Kind::PointerDown, lastAt);
    game.pointer(engine::InputEvent::Kind::PointerUp, lastAt);
    EXPECT_EQ(social().activeFriend, "") << "a row out of sight takes no tap";

    // A finger drags the list up from its first row.
    const engine::Vector2 from = engine::UiQuery::screenCenterOf(first);
    game.pointer(engine::InputEvent::Kind::PointerDown, from);
    // Ten moves of 60 make a drag of 600 upwards, enough to reach the end of the list. The release
    // below is at the last move's position, so it adds no further movement.
    for (int step = 1; step <= 10; ++step)
        game.pointer(engine::InputEvent::Kind::PointerMove, from + engine::Vector2{0, 60.0f * step});
    game.pointer(engine::InputEvent::Kind::PointerUp, from + engine::Vector2{0, 600});
    EXPECT_EQ(social().activeFriend, "") << "the drag was no tap";
    // A vertical normalizedPosition of 0 is the bottom of the content.
    EXPECT_FLOAT_EQ(
        parent.transform().parent()->gameObject().getComponent<engine::ScrollRect>()->normalizedPosition().y,
        0)
        << "at the list's end";
    EXPECT_FALSE(inView(first));
    ASSERT_TRUE(inView(last));
    // Measured again, since scrolling has moved the row; the position taken earlier no longer lies
    // on it.
    const engine::Vector2 nowAt = engine::UiQuery::screenCenterOf(last);
    game.pointer(engine::InputEvent::Kind::PointerDown, nowAt);
    game.pointer(engine::InputEvent::Kind::PointerUp, nowAt);
    EXPECT_EQ(social().activeFriend, "f112");
}

TEST_F(FriendList, NamesAreLookedUpByTheIdAfterTheFirstEqualSign) {
    setFriends(2);
    EXPECT_EQ(social().getFriendNameFromID("f102"), "Pal 2");
    EXPECT_EQ(social().getFriendNameFromID("gift=f101"), "Pal 1");
    // Only the first equal sign splits the text, so the id looked up is "f101=x", which no friend
    // has, and the name comes back empty.
    EXPECT_EQ(social().getFriendNameFromID("a=f101=x"), "");
    EXPECT_EQ(social().getFriendNameFromID("nobody"), "");
    EXPECT_EQ(SocialAspectLogic::ExtractStringAfterEqualSign("a=b=c"), "b=c");
    // Without an equal sign the whole text is the id, which is why plain ids can be looked up
    // directly.
    EXPECT_EQ(SocialAspectLogic::ExtractStringAfterEqualSign("plain"), "plain");
}

TEST_F(FriendList, TheEndOfTheMainTutorialOffersAWaitingRequest) {
    // Signed out, a waiting request brings only the sign-in notice and stays in the queue; signed
    // in, the same call opens the request window and takes it out.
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
    // The saved link is replaced by the handledLink marker rather than emptied.
    EXPECT_EQ(CloudGet::dynamicUrlSaved.get(), CloudGet::handledLink);
}

} // namespace
} // namespace paw::test
