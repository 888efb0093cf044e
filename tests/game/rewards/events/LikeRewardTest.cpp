/*
 * Opens the like window through the room switcher, visits the page, and checks that the gift is
 * paid when the game comes back from a pause. The payment hangs on the visit having been made, not
 * on the window still being open or the reward window being there to show it. Coins are compared
 * with a count taken after the window opens, so the starting purse does not matter.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/facebookLikeReward.hpp"

namespace paw::test {
namespace {

struct Like : EventsFixture {
    SwitchHousesLogic& rooms() { return *events().switchHousesLogicS; }
    // The copy made last under "CanvasCoins".
    facebookLikeReward* window() {
        engine::GameObject* coins = world().find("CanvasCoins");
        if (!coins || coins->childCount() == 0) return nullptr;
        return coins->child(coins->childCount() - 1).getComponent<facebookLikeReward>();
    }
    int coins() { return hub().getCoinNumber(); }
    // The fifth counted switch of an armed switcher opens the window.
    facebookLikeReward& opened() {
        // The shown mark is cleared and the switcher armed afresh, so a test can open the window
        // more than once. Opening it sets the mark back to 1.
        saveFile().saveInt(keys::FBshown, 0);
        rooms().setFacebookShow = true;
        rooms().setFacebookCount = 0;
        for (int i = 0; i < 5; ++i)
            rooms().showFacebookLikeLogic();
        game.advance(1);
        facebookLikeReward* like = window();
        EXPECT_NE(like, nullptr);
        EXPECT_EQ(saveFile().loadInt(keys::FBshown), 1);
        return *like;
    }
    void pauseAndResume() {
        game.pause();
        // A frame runs while the game is paused and another after it resumes, so work left to the
        // next frame is done before the coins are read.
        game.frame();
        game.resume();
        game.frame();
    }
};

TEST_F(Like, TheWindowShowsItsStepsAndAPauseAfterTheVisitPaysOnce) {
    facebookLikeReward& like = opened();
    EXPECT_EQ(like.textTitle->text(), "Support Paw Ville");
    EXPECT_EQ(like.text3->text(), "Gift!");
    const int before = coins();
    like.onClickGoToFacebookAndLike();
    EXPECT_EQ(game.deviceInfo().openedLinks(), std::vector<std::string>{std::string(webLinks::socialPage)});
    pauseAndResume();
    EXPECT_EQ(coins(), before + 100);
    EXPECT_TRUE(rewardShown());
    // The second pause comes without a new visit, so it must pay nothing.
    pauseAndResume();
    EXPECT_EQ(coins(), before + 100) << "one like, one gift";
}

TEST_F(Like, CloseAfterTheVisitStillLeavesTheGiftToThePauseAndWithoutAVisitNothingIsPaid) {
    facebookLikeReward& like = opened();
    const int before = coins();
    like.onClickCancel();
    game.advance(1);
    pauseAndResume();
    EXPECT_EQ(coins(), before) << "no visit, no gift";

    facebookLikeReward& again = opened();
    again.onClickGoToFacebookAndLike();
    // Closing comes after the visit here, and the gift must outlive the window.
    again.onClickCancel();
    game.advance(1);
    pauseAndResume();
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(Like, WithoutTheRewardWindowTheLikeStillPays) {
    facebookLikeReward& like = opened();
    // Switching this object off takes away the events logic that leads to the reward window, so
    // the coins have to arrive without it.
    world().find("Random Events")->setActive(false);
    const int before = coins();
    like.onClickGoToFacebookAndLike();
    pauseAndResume();
    EXPECT_EQ(coins(), before + 100);
}

} // namespace
} // namespace paw::test
