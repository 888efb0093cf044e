/*
 * Drives the guide owl and the star row through a running game and checks where they stand, when
 * they leave and what they pay. Each test starts a flight, a speech or a lit star, then moves the
 * clock close to a deadline. Speech and row are linked: the flag given to zaruSaySomething decides
 * whether the bubble leaves space for the row or has it hidden.
 */
#include "tests/game/guide/GuideFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/objects/World.hpp"

namespace paw::test {

// The world is searched after both queries because a query that made the tutorial on demand could
// still answer false.
TEST_F(GuideFixture, ZaruAsksAfterNoTutorialWithoutMakingOne) {
    EXPECT_FALSE(zaru().checkIfTutorialIsRunning());
    EXPECT_EQ(world().findObjectOfType<StartTutorial>(), nullptr);
    EXPECT_FALSE(lerpingGlobal::Instance()->checkIfTutorialIsRunning());
    EXPECT_EQ(world().findObjectOfType<StartTutorial>(), nullptr);
}

TEST_F(GuideFixture, AFlightRightAfterTheExitLeavesZaruAtTheTarget) {
    engine::GameObject& target = world().createObject("target");
    target.transform().setPosition({2, 1, 0});
    zaru().goToThisPositionWithOffsetTutorial(&target, 0, 0, 0.3f);
    game.advance(0.5);
    zaru().zaruGoOutAndDisable();
    game.advance(0.3);
    // The exit takes up to 0.7 s, as the end of the test shows, and has had 0.3 s here. Its
    // pending switch-off must not strike during the 1.5 s that follow.
    zaru().goToThisPositionWithOffsetTutorial(&target, 1, 0.5f, 0.2f);
    game.advance(1.5);
    EXPECT_TRUE(zaru().gameObject().activeInHierarchy());
    // On its overlay canvas the owl is sent to the target's screen point.
    const engine::Vector3 at = zaru().givenPlace();
    // The target at (2, 1) plus the second flight's offset (1, 0.5) gives the world point (3,
    // 1.5).
    const engine::Vector3 expected = engine::Camera::main()->worldToScreenPoint({3, 1.5f, 0});
    EXPECT_NEAR(at.x, expected.x, 1e-2);
    EXPECT_NEAR(at.y, expected.y, 1e-2);
    zaru().zaruGoOutAndDisable();
    game.advance(0.7);
    EXPECT_FALSE(zaru().gameObject().activeSelf()) << "an exit alone disables Zaru";
}

// Sent onto the needs panel, Zaru steps aside once and then keeps his and his bubble's place while the
// screen stays as it is.
TEST_F(GuideFixture, OnASteadyScreenZaruAndHisBubbleKeepOnePlace) {
    engine::GameObject* panel = world().find("Stats");
    ASSERT_NE(panel, nullptr);
    zaru().goToThisPositionWithOffsetTutorial(panel, 0, 0, 0.2f);
    zaru().zaruSaySomething("Look at your pet's needs here!", false);
    game.advance(1);
    const engine::Vector3 owl = zaru().zaruCharacter->transform().position();
    const engine::Vector3 bubble = zaru().textAnimy->transform().position();
    EXPECT_NE(owl, zaru().givenPlace()) << "stepped aside from the panel";
    for (int frame = 0; frame < 120; ++frame) {
        game.frame();
        ASSERT_EQ(zaru().zaruCharacter->transform().position(), owl) << frame;
        ASSERT_EQ(zaru().textAnimy->transform().position(), bubble) << frame;
    }
}

TEST_F(GuideFixture, TheBubbleMakesRoomForTheStarsOrHidesThem) {
    zaru().gameObject().setActive(true);
    // A top of 100 differs from the 380 written without stars, so an untouched top can be told
    // from a rewritten one.
    zaru().textbg->setPadding({0, 0, 100, 100});
    stars().setStarsModeTutorial(3, 0.5f, {}, false, false);
    zaru().zaruSaySomething("with stars", true);
    EXPECT_EQ(zaru().textbg->padding().bottom, 490);
    EXPECT_TRUE(stars().gameObject().activeSelf());
    EXPECT_EQ(zaru().textbg->padding().top, 100) << "the top is only written without stars";
    zaru().zaruSaySomething("without", false);
    EXPECT_EQ(zaru().textbg->padding().top, 380);
    EXPECT_EQ(zaru().textbg->padding().bottom, 335);
    game.advance(0.9);
    EXPECT_TRUE(stars().gameObject().activeSelf());
    game.advance(0.2);
    EXPECT_FALSE(stars().gameObject().activeSelf()) << "hidden a second later";
    EXPECT_EQ(zaru().textZaruSay->text(), "without");
}

TEST_F(GuideFixture, AFullRowLeavesAfterItsCoinsAndEachCoinPaysInTheHome) {
    struct Case {
        int coinsEach;
        double leavesAfter;
    };
    // Looks 0.05 s either side of the deadline: with one coin a star the call is pending at 1.25 s
    // and gone by 1.35 s. The purse starts from 10 in both cases, so the second ends at 10 + 3 *
    // 11 = 43.
    for (Case c : {Case{1, 1.3}, Case{11, 6.8}}) {
        coins(10);
        starsController& row = stars();
        row.setStarsModeTutorial(3, 0.5f, {}, false, false);
        for (int i = 0; i < 3; ++i)
            row.countUpStars(c.coinsEach);
        EXPECT_EQ(row.activatedStars, 3);
        game.advance(c.leavesAfter - 0.05);
        EXPECT_TRUE(row.isInvoking("starsAway")) << c.coinsEach;
        game.advance(0.1);
        EXPECT_FALSE(row.isInvoking("starsAway")) << c.coinsEach;
        game.advance(8);
        EXPECT_EQ(info().getCoinNumber(), 10 + 3 * c.coinsEach) << "one coin each";
    }
}

TEST_F(GuideFixture, TheFirstPlacementOfTheRowHolds) {
    starsController& row = stars();
    row.setStarsModeTutorial(3, 0.5f, {1, 2, 0}, false, false);
    row.setStarsModeTutorial(2, 0.7f, {5, 5, 0}, false, false);
    EXPECT_EQ(row.transform().localScale().x, 0.5f);
    EXPECT_EQ(row.transform().position().x, 1);
    EXPECT_FALSE(row.starBackings[2]->activeSelf()) << "two slots now";
    // This is the left place of three slots 1.6 apart; two slots centred anew would begin at -0.8.
    EXPECT_EQ(row.starBackings[0]->transform().localPosition().x, -1.6f);
    // Six stars can be lit although two slots show. An index past the end, such as 9, yields the
    // first star.
    for (int i = 0; i < 7; ++i)
        row.countUpStars(0);
    EXPECT_EQ(row.activatedStars, 6) << "a seventh star lights nothing";
    EXPECT_EQ(row.getStar(9), row.stars[0].get());
}

} // namespace paw::test
