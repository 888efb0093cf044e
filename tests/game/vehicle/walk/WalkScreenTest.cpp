/*
 * Plays the real walk scene as a player would and reads the outcome back from scene objects, label
 * texts and saved values. A test goes in through enterWalk first, because walk() and video()
 * dereference what they find in the loaded scene. From there it taps objects by name or calls the
 * walk logic directly, then advances the game by frames, by seconds or until a condition holds
 * before it checks the effect.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/walk/autoPickCoins.hpp"
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"
#include "game/vehicle/walk/pocketModeOnClick.hpp"
#include "game/vehicle/walk/walkVideoLogic.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <string>

namespace paw::test {
namespace {

// A returning player in the real walk, the screen turned to portrait on the way.
struct WalkScreen : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    // Orientation and breed are static, so they outlive the fixture. Without this, the portrait
    // turn of enterWalk and the shibaInu of the missing video test would carry over into the next
    // test of the same process.
    void TearDown() override {
        engine::Screen::reset();
        ReturnInfo::getBreed = breeds::borderCollie;
    }
    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this function and not
    // the test that called it.
    void enterWalk() {
        engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
        manager().goToRealWalkFromMain();
        landIn(sceneNames::WalkReal);
        ASSERT_TRUE(inScene(sceneNames::WalkReal))
            << world().activeSceneName() << " overlay " << overlay().activeSelf();
    }
    RealWalkLogic& walk() { return *world().findObjectOfType<RealWalkLogic>(); }
    walkVideoLogic& video() { return *walk().walkVidLogic; }
    std::string text(std::string_view name) { return game.text(name); }
    // Goes by whether the lookup finds the name, so a misspelt name also reads as not shown.
    bool shown(std::string_view name) { return world().find(name) != nullptr; }
};

TEST_F(WalkScreen, TheWalkOpensInPortraitWithTheFirstWalkHintAndThePetInItsWalkingLoop) {
    enterWalk();
    // 405 by 720 is 9:16 upright, so the width has to be the smaller of the two.
    EXPECT_EQ(engine::Screen::width(), 405);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_TRUE(shown("firstWalkHint"));
    EXPECT_EQ(text("textCoins"), "0");
    EXPECT_EQ(text("timeWalking"), "00:00");
    runUntil([this] { return video().isInGardenLoop(); }, 3);
    ASSERT_TRUE(game.tap("closeHintButton"));
    EXPECT_FALSE(shown("firstWalkHint"));
    // The fallback of 0 makes an unwritten key fail here: the 1 has to come from closing the hint.
    EXPECT_EQ(game.preferences().getInt(keys::WalkDoneOnce, 0), 1);
}

TEST_F(WalkScreen, TwoPickupsTakenWithinOneReactionGiveOneReaction) {
    enterWalk();
    runUntil([this] { return video().isInGardenLoop(); }, 3);
    walk().onCoinPickupTouch();
    const double reactionStart = video().currentFrame;
    EXPECT_FALSE(video().isInGardenLoop());
    game.advance(0.5);
    walk().onCoinPickupTouch();
    game.frame();
    // A restart at the second touch would put currentFrame back near reactionStart, below the 0.4
    // mark.
    EXPECT_GT(video().currentFrame, reactionStart + 0.4) << "the reaction went on, not from its start again";
    runUntil([this] { return video().isInGardenLoop(); }, 4);
    EXPECT_EQ(walk().coinsGot, 2);
}

TEST_F(WalkScreen, AMissingSecondBreedVideoShowsTheVideoErrorAndTheWalkGoesOn) {
    // Set before the scene is entered, so that the walk starts up with this breed.
    ReturnInfo::getBreed = breeds::shibaInu;
    enterWalk();
    runUntil([this] { return shown("videoError_NOFF"); }, 3);
    // rfind with position 0 looks at the start of the text only, so this is a "begins with" check.
    EXPECT_EQ(text("/OverDogCanvasHolder/videoError_NOFF/noticeTxt").rfind("It seems like your doggo", 0),
              0u);
    // The scheduled call is cancelled by its name as a string, so renaming the method means
    // changing this line and the same one in the pile test.
    walk().cancelInvoke("hasChangedPosition");
    walk().onWalk();
    game.advance(2);
    EXPECT_EQ(walk().interval, 2);
    EXPECT_NE(text("timeWalking"), "00:00") << "the clock runs";
}

TEST_F(WalkScreen, ZarusOfferBringsTheCollectorWhichLeavesAfterNinetyContactsTakenOrNot) {
    enterWalk();
    game.tap("closeHintButton");
    ASSERT_TRUE(game.tap("zaruWatchAdButton"));
    runUntil([this] { return shown("zaruToolCollectCoins"); }, 10);
    EXPECT_FALSE(shown("zaruAdd"));
    auto& picker = *world().find("zaruToolCollectCoins")->getComponent<autoPickCoins>();
    EXPECT_EQ(picker.maxCoinsToPick, 90);
    walk().generateAcoin();
    game.frame();
    engine::GameObject& coin = walk().CoinGeneratorTrans->transform().getChild(0)->gameObject();
    coin.getComponent<coinOnTouchWalkR>()->callOnAutoPicker();
    auto& collider = *coin.getComponent<engine::Collider2D>();
    // One coin serves for all contacts. It is taken once before the loop, then its collider enters
    // 89 times, which leaves the collector in place, and once more, which makes 90 and sends it
    // off. coinsGot stays at 1 throughout, so the limit counts contacts and not coins gained.
    for (int i = 0; i < 89; ++i)
        picker.onTriggerEnter2D(collider);
    EXPECT_TRUE(shown("zaruToolCollectCoins"));
    picker.onTriggerEnter2D(collider);
    EXPECT_EQ(walk().coinsGot, 1) << "a taken coin counts but is not taken again";
    // The departure is checked a frame after the last contact. picker refers into the collector,
    // so it is not used from here on.
    game.frame();
    EXPECT_FALSE(shown("zaruToolCollectCoins"));
    EXPECT_TRUE(shown("zaruAdd"));
    EXPECT_EQ(text("/Main_Canvas/zaruHasLeft_NOFF/noticeTxt"), "Zaru has left the party :)\n(1 Ad = 5 min)");
}

TEST_F(WalkScreen, TakenPickupsLandOnThePileWhichKeepsTheLatestOnes) {
    enterWalk();
    walk().cancelInvoke("hasChangedPosition");
    engine::Transform& falling = walk().CoinGeneratorTrans->transform();
    // 30 has to stay above coinOnTouchWalkR::pileKept, or no coin would need to leave the pile and
    // the final count would show nothing.
    for (int i = 0; i < 30; ++i) {
        walk().generateAcoin();
        game.frame();
        // The last child is the coin just generated, even if earlier ones are still listed under
        // the generator.
        falling.children().back()->gameObject().getComponent<coinOnTouchWalkR>()->callOnAutoPicker();
    }
    game.advance(2);
    EXPECT_EQ(walk().coinsGot, 30);
    EXPECT_EQ(falling.childCount(), 0u) << "none falling";
    size_t onPile = 0;
    for (engine::Transform* coin : world().find("coinPile")->transform().children())
        onPile += !coin->gameObject().isDestroyed();
    // Destroyed coins can still be among the children, so the loop above adds 1 only for those
    // that are not.
    EXPECT_EQ(onPile, coinOnTouchWalkR::pileKept);
}

TEST_F(WalkScreen, ThePocketCoverGoesOnlyWithQuickTaps) {
    enterWalk();
    game.tap("closeHintButton");
    const struct {
        double gap;
        // With five taps, a gap of 0.6 puts 2.4 s between the first and the last and the cover
        // stays; a gap of 0.1 puts 0.4 s between them and it lifts.
        bool lifted;
    } cases[] = {{0.6, false}, {0.1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        ASSERT_TRUE(game.tap("pocketButton"));
        ASSERT_TRUE(shown("pocketCover"));
        for (int i = 0; i < 5; ++i) {
            game.tap("pocketCover");
            game.advance(c.gap);
        }
        EXPECT_EQ(shown("pocketCover"), !c.lifted);
        if (c.lifted) {
            EXPECT_EQ(text("clickCountTxt"), "OK :)");
        }
        game.advance(2);
        EXPECT_FALSE(shown("showClickCount")) << "the count shows for a moment";
        // After the slow taps the cover is still up and is put away by hand, so that the next case
        // starts from pocketButton. After the quick ones find returns null and there is nothing to
        // do.
        if (engine::GameObject* cover = world().find("pocketCover")) cover->setActive(false);
    }
}

TEST_F(WalkScreen, TheSummaryAddsThisWalkToTheSavedMinutesAndCountsTheCalories) {
    // Today's figure is saved plus walked minutes, and the calories follow that sum: 2 + 0 gives
    // 11 and 1 + 2 gives 17, which is rounded, since 11 for 2 is not the same rate as 17 for 3.
    const struct {
        int savedToday, walked;
        const char* today;
        const char* calories;
    } cases[] = {{2, 0, "Walked today: 2min", "11 calories"},
                 {0, 0, "Walked today: 0min", "0 calories"},
                 {1, 2, "Walked today: 3min", "17 calories"}};
    // The keys say meters, but the summary shows their values as minutes.
    game.saveFile().saveInt(keys::metersAllTime, 40);
    enterWalk();
    game.tap("closeHintButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        // Rewritten for each case while the scene stays loaded, so the summary has to read the
        // save again at each tap.
        game.saveFile().saveInt(keys::metersToday, c.savedToday);
        walk().minutesWalked = c.walked;
        ASSERT_TRUE(game.tap("infoButton"));
        EXPECT_EQ(text("todayText"), c.today);
        EXPECT_EQ(text("todayTextCallories"), c.calories);
        // The opening bracket pins the whole number: for 40 + 2 it looks for "(42min)", which
        // "(142min)" would not match.
        EXPECT_NE(text("mainText").find("(" + std::to_string(40 + c.walked) + "min)"), std::string::npos);
        game.tap("closeInfoButton");
    }
}

} // namespace
} // namespace paw::test
