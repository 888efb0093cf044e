/*
 * Plays the cup game as a returning player would, entered from the home by taps, and checks what
 * is on the screen as well as what is paid. A level runs from the start button through the shuffle
 * to a press on a cup; a win is followed by the crane phase, and closing that brings the choice to
 * claim or go on. The helpers wait for each of these stages in turn, because the next button can
 * be tapped only once it is there. The drawing tests stop at a stage and compare positions, bounds
 * and paint order.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"
#include "tests/support/UiBounds.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "platform/device/DeviceInfo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace paw::test {
namespace {

constexpr int kEnergy = static_cast<int>(ReturnInfo::petStats::Energy);

// A returning player who opens the cup game from the home's play-games window.
struct CupScene : ButtonsFixture {
    cupGameLogic* logic = nullptr;

    void enter() {
        BetweenScenesSave::Instance()->statsPet[kEnergy] = 50;
        hub().showPlayGames();
        game.advance(0.5);
        ASSERT_TRUE(game.tap("CupB_1"));
        // The lookup below needs the object, so the wait covers both the scene's load and the
        // object's presence.
        runUntil([this] { return loadsOf(sceneNames::CupGame) == 1 && world().find(cupGameLogic::objectName); }, 5);
        logic = world().find(cupGameLogic::objectName)->getComponent<cupGameLogic>();
        game.advance(1);
    }
    // A level won on the ball's cup, its crane phase closed at once without a prize; the choice follows.
    void winLevelWithoutACranePrize() {
        ASSERT_TRUE(game.tap("startButton"));
        runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 30);
        pressCup(1);
        runUntil([this] { return world().find("closeCrane") != nullptr; }, 20);
        game.advance(1.5);
        ASSERT_TRUE(game.tap("closeCrane"));
        runUntil([this] { return world().find("claimButton") != nullptr; }, 10);
        game.advance(0.5);
    }
    void pressCup(int number) {
        // Any number but 1 presses cup 2, so this helper knows just the right cup and one wrong
        // one.
        engine::GameObject* cup = number == 1 ? logic->cup1.get() : logic->cup2.get();
        // The screen point is worked out at the moment of the press, because the shuffle moves the
        // cups and the right one may stand anywhere.
        const engine::Vector3 at = logic->cameraMainCam->worldToScreenPoint(cup->transform().position());
        game.pointer(engine::InputEvent::Kind::PointerDown, {at.x, at.y});
        game.pointer(engine::InputEvent::Kind::PointerUp, {at.x, at.y});
    }
};

TEST_F(CupScene, TheHubsCupButtonOpensTheGameWherePlayShufflesAndTheBallsCupWins) {
    enter();
    EXPECT_EQ(logic->startButtonText->text(), "Play");
    const int coins = ReturnInfo::Instance()->getCoinNumber();
    ASSERT_TRUE(game.tap("startButton"));
    game.advance(0.5);
    EXPECT_FALSE(logic->startButton->activeSelf()) << "no second start while a level plays";
    runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 30);
    pressCup(1);
    EXPECT_FALSE(onTouchCupListener::selectChoiceEnabled);
    // Level 1 pays 3 coins, and they have to be in the basket before the claim for the sum at the
    // end to hold.
    runUntil([this] { return logic->setCoinsDrop->getCoinAmountInBasket() == 3; }, 6);
    // The crane phase: its close button ends it without a prize.
    runUntil([this] { return world().find("closeCrane") != nullptr; }, 10);
    game.advance(1.5);
    ASSERT_TRUE(game.tap("closeCrane"));
    runUntil([this] { return world().find("claimButton") != nullptr; }, 10);
    EXPECT_EQ(logic->startButtonText->text(), "Start level 2");
    ASSERT_TRUE(game.tap("claimButton"));
    game.advance(cupGameLogic::endUiDelay + 0.5);
    EXPECT_EQ(ReturnInfo::Instance()->getCoinNumber(), coins + 2) << "3 coins, the raccoon took 1";
    EXPECT_TRUE(logic->EndUi->activeSelf());
    EXPECT_TRUE(logic->coonObject->activeSelf());
}

TEST_F(CupScene, TheOpeningLiftsTheBallsCupOffTheBallThatStaysOnTheTable) {
    enter();
    const engine::Transform& cup = logic->cup1->transform();
    const engine::Transform& ball = logic->cup1Sprite->transform();
    // Both heights are taken before the level starts, as the mark for the lift and for the return.
    const float cupAt = cup.position().y, ballAt = ball.position().y;
    ASSERT_TRUE(game.tap("startButton"));
    runUntil([&] { return cup.position().y > cupAt + 1; }, 5);
    EXPECT_NEAR(ball.position().y, ballAt, 0.01f);
    runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 30);
    EXPECT_NEAR(cup.position().y, cupAt, 0.01f);
    // The ball isn't compared with its old x, since the shuffle may leave its cup in another
    // place.
    EXPECT_NEAR(ball.position().x, cup.position().x, 0.01f) << "under its cup after the shuffle";
    EXPECT_NEAR(ball.position().y, ballAt, 0.01f);
}

TEST_F(CupScene, AClaimsXpPopupShowsSmallOnTheScreenAboveTheEndScreen) {
    enter();
    winLevelWithoutACranePrize();
    ASSERT_TRUE(game.tap("claimButton"));
    game.advance(cupGameLogic::endUiDelay + 0.5);
    ASSERT_TRUE(logic->EndUi->activeInHierarchy());
    engine::GameObject* popup = lerpingGlobal::Instance()->XpFab_Large.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(popup->transform().parent()->gameObject().name(), cupGameLogic::xpCanvas);
    ASSERT_GT(popup->transform().childCount(), 0u);
    const engine::GameObject& screen = *world().find("CupEndCanvas");
    expectOnScreenAbove(popup->child(0), screen, *logic->EndUi);
    const auto [low, high] = worldBounds(popup->child(0));
    const auto [screenLow, screenHigh] = worldBounds(screen);
    // Compared by width: the popup must take less than half of the screen's.
    EXPECT_LT(high.x - low.x, (screenHigh.x - screenLow.x) / 2) << "small beside the screen";
}

TEST_F(CupScene, TheCranePhaseDrawsThePetsVideoAndTheBarrelOverTheMachinesBacking) {
    enter();
    ASSERT_TRUE(game.tap("startButton"));
    runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 30);
    pressCup(1);
    runUntil([this] { return world().find("closeCrane") != nullptr; }, 20);
    game.advance(1.5);
    // The list runs in the order of painting, so a higher index is drawn over a lower one.
    const std::vector<const engine::GameObject*> painted = engine::DrawOrder::objects(world());
    auto place = [&](const engine::GameObject* o) {
        // An object that isn't painted gets the list's size, which is higher than any real place.
        // The asserts against that size must come before the comparisons, or a missing object
        // would pass as the topmost.
        return std::ranges::find(painted, o) - painted.begin();
    };
    // Where the cup game's backing is painted last, as a sprite or as a panel.
    std::ptrdiff_t backAt = -1;
    // The loop runs to the end without a break, so the last match stays and the pet and the barrel
    // must lie over every copy of the backing.
    for (std::ptrdiff_t i = 0; i < std::ssize(painted); ++i) {
        const auto* sprite = painted[i]->getComponent<engine::SpriteRenderer>();
        const auto* image = painted[i]->getComponent<engine::Image>();
        if ((sprite && sprite->sprite() == "Crane/backingCup") || (image && image->sprite() == "Crane/backingCup"))
            backAt = i;
    }
    ASSERT_GE(backAt, 0) << "the backing is drawn";
    const engine::GameObject* pet = world().find("Background_Player");
    const auto* barrelPicture = logic->coinParent->getComponent<toyPicture>();
    ASSERT_NE(barrelPicture, nullptr) << "the barrel is pictured";
    // The barrel is drawn by a separate picture object, so that one is looked up in the paint
    // order and not the coins' parent.
    const engine::GameObject* barrel = barrelPicture->picture.get();
    const auto petAt = place(pet), barrelAt = place(barrel);
    ASSERT_LT(petAt, std::ssize(painted)) << "the pet's video is drawn";
    ASSERT_LT(barrelAt, std::ssize(painted)) << "the barrel is drawn";
    EXPECT_GT(petAt, backAt);
    EXPECT_GT(barrelAt, backAt);
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    for (const engine::GameObject* shown : {pet, barrel}) {
        const auto rect = engine::DrawOrder::screenRectOf(*shown);
        ASSERT_TRUE(rect.has_value()) << shown->name();
        // Only the centre has to be on the screen; the edges may reach beyond it.
        EXPECT_TRUE(screen.contains(rect->center())) << shown->name() << " in view";
    }
}

// The crane's failed phases of one game: the interstitial on the second online, then every second;
// an offline second one moves the count past it for good.
struct CraneAdsCase {
    const char* name;
    bool offlineAtSecond;
    std::vector<int> shownAfter; // "crane_game_failed" shown so far, after each failed phase
};

struct CupCraneAds : CupScene, ::testing::WithParamInterface<CraneAdsCase> {};

TEST_P(CupCraneAds, TheSecondFailedCranePhaseShowsItsInterstitialOnlineThenEverySecondOne) {
    enter();
    std::vector<int> shown;
    for (int phase = 1; phase <= 4; ++phase) {
        // Only the second phase is offline. The third and fourth are online again and still show
        // nothing, which is what the row of zeros proves.
        const bool offline = GetParam().offlineAtSecond && phase == 2;
        game.deviceInfo().setInternetReachability(offline ? platform::InternetReachability::NotReachable
                                                          : platform::InternetReachability::ViaLocalArea);
        winLevelWithoutACranePrize();
        const auto ads = game.adsOne().shown(platform::AdNetworkOne::Format::Interstitial);
        // The list covers the whole game, so the count is a running total: 0, 1, 1, 2 means ads
        // after phases two and four.
        shown.push_back(static_cast<int>(std::ranges::count(ads, std::string("crane_game_failed"))));
        game.advance(3);
    }
    EXPECT_EQ(shown, GetParam().shownAfter);
}

// The case's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Phases, CupCraneAds,
                         ::testing::Values(CraneAdsCase{"Online", false, {0, 1, 1, 2}},
                                           CraneAdsCase{"OfflineAtTheSecond", true, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
