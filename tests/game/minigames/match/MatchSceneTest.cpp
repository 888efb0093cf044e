/*
 * Drives the match game through its scene the way a player does: opened from the home, tapped on
 * the map, dragged on the board, then checked by which windows show and what was saved. The
 * MatchScene fixture holds the shared steps. enter() has to come before anything that uses the
 * board, and the save is prepared before enter() so that the scene starts from it. Most map taps
 * then wait for the introduction to end, since it holds the levels until then. Waiting is done by
 * running the game until a condition holds or a limit passes.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"
#include "tests/support/LayoutFindings.hpp"

#include "app/StateDump.hpp"

#include "engine/objects/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/ads/offers/watchAddForCoins.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchDailyGift.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/minigames/match/MatchLevelButton.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/ManualClock.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

// The index of the energy value in statsPet, cast once because the enum does not convert to int by
// itself.
constexpr int kEnergy = static_cast<int>(ReturnInfo::petStats::Energy);

// A returning player who opens the match game from the home's play-games window.
struct MatchScene : ButtonsFixture {
    // Null until enter() has found it; board() and init() dereference it without a check.
    MatchBoardView* board_ = nullptr;
    void enter() {
        BetweenScenesSave::Instance()->statsPet[kEnergy] = 50;
        hub().showPlayGames();
        game.advance(0.5);
        ASSERT_TRUE(game.tap("matchGameBtn"));
        // The load count alone is not enough: the map's objects must exist too, because the next
        // line looks up Level01 and reads its component.
        runUntil([this] { return loadsOf(sceneNames::MatchGame) == 1 && world().find("Level01"); }, 5);
        // The board is reached through the level button's reference, which works while the board
        // screen is still hidden behind the map.
        board_ = world().find("Level01")->getComponent<MatchLevelButton>()->board.get();
    }
    // Waits for the introduction's object to leave the world, then half a second more. When there
    // is no introduction the wait ends at once.
    void waitOutIntroduction() {
        runUntil([this] { return !world().find(startTutorialMatch::introName); }, 45);
        game.advance(0.5);
    }
    // The board the map's levels open, shown or not.
    MatchBoardView& board() { return *board_; }
    InitScript& init() { return *board().init; }
    // An object counts as shown only when it and its parents are active; a name that is not in the
    // world counts as not shown.
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // Column comes first, then row: the cell at column 2, row 0 is "Tile_2_0".
    std::string tileName(MatchCell c) {
        return "Tile_" + std::to_string(c.col) + "_" + std::to_string(c.row);
    }
    std::string sprite(MatchCell c) {
        return world().find(tileName(c))->getComponent<engine::Image>()->sprite();
    }
    // A finger from one tile to its neighbour, as a player swaps them.
    void drag(MatchCell from, MatchCell to) {
        const engine::Vector2 a = engine::UiQuery::screenCenterOf(*world().find(tileName(from)));
        const engine::Vector2 b = engine::UiQuery::screenCenterOf(*world().find(tileName(to)));
        game.pointer(engine::InputEvent::Kind::PointerDown, a);
        // Six equal steps from a to b, the last one exactly on b. For tiles 60 apart the moves
        // land at 10, 20, 30, 40, 50 and 60.
        for (int i = 1; i <= 6; ++i)
            game.pointer(engine::InputEvent::Kind::PointerMove, a + (b - a) * (static_cast<float>(i) / 6));
        game.pointer(engine::InputEvent::Kind::PointerUp, b);
    }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
    // The last level, whose target lies beyond its moves played one line at a time, played to its
    // last move.
    MatchBoardView& outOfMoves() {
        // It enters the scene itself, so a test that uses it must not call enter() again.
        enter();
        waitOutIntroduction();
        MatchBoardView& view = playedOut(kMatchLevelCount);
        EXPECT_EQ(view.init->round()->state(), MatchState::AboutToFail);
        return view;
    }
    // That level opened on the map and played one line a move while it lasts.
    MatchBoardView& playedOut(int level) {
        MatchBoardView& view = board();
        // The level is opened through the view and not by a tap, so levels still locked on the map
        // can be played too.
        EXPECT_TRUE(view.openLevel(level));
        // Ends when the round is won or runs out of moves, whichever comes first, so the caller
        // checks the state it needs. A missing round or a board without a move ends it as well.
        while (view.init->round() && view.init->round()->state() == MatchState::Playing) {
            const auto move = view.init->round()->board().findMove();
            if (!move) break;
            drag(move->first, move->second);
            // The next move is looked up and dragged only after the tiles have settled, so the
            // drag starts from tiles standing in their cells.
            runUntil([&view] { return !view.settling(); }, 5);
        }
        return view;
    }
    // No life left, and today's daily gift taken already.
    void noLivesLeft() {
        // Has to run before enter(). Saving today as the gift's day matters as much as the zero: a
        // gift still due would fill the lives on entry, and the shop would not open.
        game.saveFile().saveInt(InitScript::livesKey, 0);
        game.saveFile().saveString(MatchDailyGift::dayKey, game.clock().localDateText());
    }
    std::string textOf(std::string_view name) {
        return world().find(name)->getComponent<engine::Text>()->text();
    }
    // The pet breed's fact of that node, as the texts give it.
    std::string factOf(int node) {
        // Asks with the hub's current language and the pet's breed, so the expected text follows
        // the same settings as the window under test.
        ReturnInfo* hub = ReturnInfo::Instance();
        return std::string(
            hub->languagechangeclass->factsshow(hub->returnLanguage(), ReturnInfo::getBreed, node));
    }
};

TEST_F(MatchScene, LevelOneOpensFromTheMapPlaysByADragAndItsWinPaysOnTheMapBeforeGoingHome) {
    enter();
    EXPECT_TRUE(world().find("Level02")->transform().find("lock")->gameObject().activeSelf())
        << "level 2 waits";
    waitOutIntroduction();
    // Taken before the level is played, so that the later comparison covers everything paid from
    // the first tap to the reward.
    const int before = coins();
    ASSERT_TRUE(game.tap("Level01"));
    ASSERT_TRUE(shown("boardScreen"));
    EXPECT_FALSE(shown("LevelMap"));
    const auto move = init().round()->board().findMove();
    ASSERT_TRUE(move.has_value());
    drag(move->first, move->second);
    runUntil([this] { return shown("LevelComplete"); }, 5);
    EXPECT_EQ(init().round()->state(), MatchState::Won);
    ASSERT_TRUE(game.tap("closeLevelComplete"));
    EXPECT_TRUE(shown("LevelMap"));
    EXPECT_FALSE(shown("boardScreen"));
    EXPECT_EQ(game.saveFile().loadInt("maxLevelMatchy", 0), 1);
    EXPECT_GT(nodeLogic::LoadLevelStarsCount(1), 0);
    EXPECT_TRUE(world().find("Level01")->transform().find("star1")->gameObject().activeSelf())
        << "its star shows";
    EXPECT_FALSE(world().find("Level02")->transform().find("lock")->gameObject().activeSelf())
        << "level 2 is open";
    EXPECT_TRUE(world().find("Level03")->transform().find("lock")->gameObject().activeSelf());
    // The reward window and its coins come some time after the map is back, so the game has to run
    // on before they are checked.
    game.advance(4.5);
    EXPECT_TRUE(shown("LevelReward_NOFF"));
    EXPECT_EQ(coins(), before + 25);
    // The full path picks this window's own button, because the box window has a child named
    // "close" too.
    ASSERT_TRUE(game.tap("/LevelMap/CanvasMapWindows/LevelReward_NOFF/close"));
    ASSERT_TRUE(game.tap("homeButton"));
    // The home was loaded once before the match game, so a count of two means that it has come
    // back.
    runUntil([this] { return loadsOf(sceneNames::MainActivity) == 2; }, 5);
}

TEST_F(MatchScene, AnOpenNodesBoxPopsOutTheBreedsFactOfThatNodeAndItsCloseFreesTheLevels) {
    enter();
    waitOutIntroduction();
    // The node's click is invoked directly on its button, without a pointer on the screen.
    world().find("node1")->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_TRUE(shown("boxChoiceMatchy"));
    EXPECT_FALSE(shown("ChoicePopOut")) << "the fact waits for the box to open";
    // The flag is down for as long as the box is open; closing the box must raise it again, or the
    // levels would stay blocked.
    EXPECT_FALSE(BetweenScenesSave::Instance()->setMatchClickable);
    // A tenth of a second past the delay, so the fact is checked just after it is due.
    game.advance(BoxChoiceOutLogic::choicesDelay + 0.1f);
    ASSERT_TRUE(shown("ChoicePopOut"));
    EXPECT_NE(textOf("factsTitle").find("#1"), std::string::npos) << textOf("factsTitle");
    EXPECT_FALSE(factOf(1).empty());
    EXPECT_EQ(textOf("factsText"), factOf(1));
    ASSERT_TRUE(game.tap("/LevelMap/CanvasMapWindows/boxChoiceMatchy/close"));
    EXPECT_FALSE(shown("boxChoiceMatchy"));
    EXPECT_TRUE(BetweenScenesSave::Instance()->setMatchClickable);
}

TEST_F(MatchScene, ATenthLevelsFirstWinShowsTheNewNodesBoxWithItsTitleAndFact) {
    // With nine levels done, level 10 is the next one, so its win counts as a first win.
    game.saveFile().saveInt("maxLevelMatchy", 9);
    enter();
    // No gift day is saved here, so the daily window is open on entry and has to be closed first.
    ASSERT_TRUE(game.tap("closeDailyGift"));
    // Checked before the level is played, so that the box seen later can only come from the win.
    EXPECT_FALSE(shown("boxChoiceMatchy"));
    MatchBoardView& view = playedOut(10);
    ASSERT_EQ(view.init->round()->state(), MatchState::Won);
    runUntil([this] { return shown("LevelComplete"); }, 5);
    ASSERT_TRUE(game.tap("closeLevelComplete"));
    EXPECT_TRUE(shown("boxChoiceMatchy"));
    EXPECT_EQ(textOf("/LevelMap/CanvasMapWindows/boxChoiceMatchy/message"), "A new box of prizes!");
    EXPECT_TRUE(shown("/LevelMap/CanvasMapWindows/boxChoiceMatchy/message"));
    game.advance(BoxChoiceOutLogic::choicesDelay + 0.1f);
    EXPECT_EQ(textOf("factsText"), factOf(2)) << "the node level 10 opened";
}

TEST_F(MatchScene, TheIntroductionHoldsLevelTapsUntilItEnds) {
    enter();
    // Far enough in for the introduction to be running; the assertion below makes sure it has not
    // ended already.
    game.advance(3);
    ASSERT_TRUE(world().find(startTutorialMatch::introName));
    // The introduction takes the map's presses away; a level's own press is held too.
    world().find("Level01")->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_FALSE(shown("boardScreen"));
}

TEST_F(MatchScene, ASwapWithoutALineIsUndoneAndAMatchsTilesFallIntoPlace) {
    enter();
    waitOutIntroduction();
    ASSERT_TRUE(game.tap("Level01"));
    // A reference to the round's own board, not a copy: after each drag it shows the board as it
    // then is.
    const MatchBoard& b = init().round()->board();
    // A neighbour pair whose swap makes no line.
    std::optional<std::pair<MatchCell, MatchCell>> still;
    for (int row = 0; row < b.height() && !still; ++row)
        for (int col = 0; col + 1 < b.width() && !still; ++col) {
            // The swap is tried on a copy made afresh for each pair, so the search leaves the
            // round's board as it was.
            MatchBoard probe = b;
            if (probe.swap({col, row}, {col + 1, row}) == MatchSwap::Undone)
                still = {{col, row}, {col + 1, row}};
        }
    ASSERT_TRUE(still.has_value());
    // Both pictures are read before the drag, as they are the ones that must be back half a second
    // later.
    const std::string left = sprite(still->first), right = sprite(still->second);
    drag(still->first, still->second);
    game.advance(0.5);
    EXPECT_EQ(sprite(still->first), left);
    EXPECT_EQ(sprite(still->second), right);
    EXPECT_EQ(init().round()->movesLeft(), init().round()->level().moves) << "an undone swap costs no move";

    const auto move = b.findMove();
    ASSERT_TRUE(move.has_value());
    drag(move->first, move->second);
    // One frame lets the drag take effect. Without it the wait for the board to settle could end
    // before the tiles had begun to move.
    game.frame();
    ASSERT_TRUE(board().settling());
    runUntil([this] { return !board().settling(); }, 3);
    // Settled, every tile stands in its cell and shows the board's tile there.
    for (int row = 0; row < b.height(); ++row)
        for (int col = 0; col < b.width(); ++col) {
            const MatchCell c{col, row};
            EXPECT_EQ(sprite(c),
                      MatchBoardView::tileSprites[static_cast<size_t>(init().round()->board().at(c))]);
        }
}

TEST_F(MatchScene, OutOfMovesTheAboutToFailWindowOpensAndGivingUpCostsALifeBackOnTheMap) {
    MatchBoardView& view = outOfMoves();
    // Read once the moves are gone but before giving up, so the difference of one belongs to the
    // tap on giveUpLevel.
    const int lives = view.init->lives();
    EXPECT_TRUE(shown("AboutToFail"));
    EXPECT_FALSE(shown("LevelComplete"));
    // layoutFindings returns its findings as text, so an empty string means it found nothing, and
    // a failure prints what it found.
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
    ASSERT_TRUE(game.tap("giveUpLevel"));
    EXPECT_FALSE(shown("AboutToFail"));
    EXPECT_TRUE(shown("LevelMap"));
    EXPECT_EQ(view.init->lives(), lives - 1);
}

TEST_F(MatchScene, OutOfMovesAWatchedAdForMovesPlaysTheLevelOn) {
    MatchBoardView& view = outOfMoves();
    ASSERT_TRUE(game.tap("watchAdMoves"));
    runUntil([this] { return !shown("AboutToFail"); }, 40);
    EXPECT_EQ(view.init->round()->state(), MatchState::Playing);
    // No move was left before the ad, so the count is exactly the extra moves.
    EXPECT_EQ(view.init->round()->movesLeft(), MatchRound::kExtraMoves);
    EXPECT_TRUE(shown("boardScreen"));
}

TEST_F(MatchScene, TheMapsCoinsOfferStartsTheMatchListenerAndAsksForItsAd) {
    enter();
    waitOutIntroduction();
    auto* listener = world().findObjectOfType<AdsNetworkListenerMatchy>();
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->enabled());
    // Ads recorded before the tap are dropped, so that the list compared below holds only what
    // this offer asked for.
    game.adsOne().script().clearRecords();
    ASSERT_TRUE(game.tap("watchAdCoins"));
    game.advance(0.5);
    EXPECT_TRUE(listener->enabled());
    // Comparing the whole list also proves that the ad was asked for once and for no other
    // placement.
    EXPECT_EQ(game.adsOne().shown(platform::AdNetworkOne::Format::Rewarded),
              std::vector<std::string>{std::string(watchAddForCoins::placement)});
}

TEST_F(MatchScene, WithoutALifeLeftALevelTapOpensTheLivesShopNotTheBoard) {
    noLivesLeft();
    enter();
    waitOutIntroduction();
    ASSERT_TRUE(game.tap("Level01"));
    EXPECT_FALSE(shown("boardScreen"));
    EXPECT_TRUE(shown("LivesShop"));
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
    ASSERT_TRUE(game.tap("closeLivesShop"));
    EXPECT_FALSE(shown("LivesShop"));
}

TEST_F(MatchScene, TheLivesShopCountsDownToTheNextLife) {
    // Whole seconds, the unit in which the refill start is saved; the same value is used for the
    // expected wait.
    const int64_t from = game.clock().utcMilliseconds() / 1000;
    noLivesLeft();
    game.saveFile().saveLong(InitScript::livesRefillKey, from);
    enter();
    waitOutIntroduction();
    ASSERT_TRUE(game.tap("Level01"));
    ASSERT_TRUE(shown("LivesShop"));
    // The wait as the saved refill start and the device clock give it.
    auto wait = [this, from] {
        // Seconds until the refill, cut into minutes and seconds: 125 left reads "02:05".
        const int64_t left = MatchLives::kRefillSeconds - (game.clock().utcMilliseconds() / 1000 - from);
        return fmt::format("{:02}:{:02}", left / 60, left % 60);
    };
    auto shownWait = [this] { return world().find("nextLifeText")->getComponent<engine::Text>()->text(); };
    // A frame lets the shop write its text for the current time before it is read.
    game.frame();
    const std::string first = shownWait();
    EXPECT_NE(first.find(wait()), std::string::npos) << first;
    game.advance(3);
    EXPECT_NE(shownWait(), first) << "it ticks";
    // Three seconds later the expected wait is worked out anew from the clock, so the text must be
    // right as well as changed.
    EXPECT_NE(shownWait().find(wait()), std::string::npos) << shownWait();
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
}

// A returning player past the introduction, with two lives, whose last daily gift came that many
// days ago (none before when negative).
struct DailyVisit {
    const char* name;
    int giftDaysAgo;
    // Whether the daily window is expected; the test expects the lives to be filled in just the
    // same cases.
    bool opens;
};

class MatchDailyVisit : public MatchScene, public testing::WithParamInterface<DailyVisit> {};

TEST_P(MatchDailyVisit, TheFirstVisitOfADayOpensTheDailyWindowAndFillsTheLives) {
    constexpr int kLives = 2;
    // With the introduction marked as done, it does not run and put the daily window away before
    // it is checked.
    game.saveFile().saveInt(keys::matchyTutorialDone, 1);
    game.saveFile().saveInt(InitScript::livesKey, kLives);
    if (GetParam().giftDaysAgo >= 0) {
        // A clock set back by whole days of 86,400,000 ms with the same UTC offset, so its date
        // text has the form the game saves. One day ago gives yesterday's local date.
        const platform::ManualClock then(game.clock().utcMilliseconds() -
                                             GetParam().giftDaysAgo * 86'400'000LL,
                                         game.clock().fixedUtcOffsetMinutes());
        game.saveFile().saveString(MatchDailyGift::dayKey, then.localDateText());
    }
    enter();
    game.advance(0.5);
    EXPECT_EQ(shown("DailyGiftWindow"), GetParam().opens);
    // The two saved lives become kCap with the gift and stay two without it.
    EXPECT_EQ(init().lives(), GetParam().opens ? MatchLives::kCap : kLives);
    // Holds in all three cases: the gift either was taken today already or is taken now.
    EXPECT_EQ(game.saveFile().loadString(MatchDailyGift::dayKey), game.clock().localDateText());
    // The remaining checks close the window, so they need a case in which it opened.
    if (!GetParam().opens) return;
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
    ASSERT_TRUE(game.tap("closeDailyGift"));
    EXPECT_FALSE(shown("DailyGiftWindow"));
}

// -1 leaves the saved day unset, 1 saves yesterday and 0 saves today; the lambda makes each name
// part of its test's name.
INSTANTIATE_TEST_SUITE_P(Days, MatchDailyVisit,
                         testing::Values(DailyVisit{"NeverBefore", -1, true},
                                         DailyVisit{"Yesterday", 1, true}, DailyVisit{"Today", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchScene, OnTheFirstVisitTheIntroductionPutsTheDailyWindowAwayAfterItsGift) {
    game.saveFile().saveInt(InitScript::livesKey, 1);
    enter();
    // Just after the introduction's delay for the window, when it should have been put away.
    game.advance(startTutorialMatch::dailyWindowDelay + 0.2f);
    ASSERT_TRUE(world().find(startTutorialMatch::introName));
    EXPECT_FALSE(shown("DailyGiftWindow"));
    // The gift is given although its window is gone, and the day is saved, so it is not due again
    // today.
    EXPECT_EQ(init().lives(), MatchLives::kCap);
    EXPECT_EQ(game.saveFile().loadString(MatchDailyGift::dayKey), game.clock().localDateText());
}

TEST_F(MatchScene, AWatchedAdInTheLivesShopRefillsTheLivesAndShowsTheLivesReward) {
    noLivesLeft();
    enter();
    waitOutIntroduction();
    ASSERT_TRUE(game.tap("Level01"));
    ASSERT_TRUE(game.tap("watchAdLives"));
    runUntil([this] { return shown("RewardWindow"); }, 40);
    EXPECT_FALSE(shown("LivesShop"));
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
    EXPECT_EQ(world().find("rewardIcon")->getComponent<engine::Image>()->sprite(),
              InitScript::rewardIcons[InitScript::livesIcon]);
    ASSERT_TRUE(game.tap("closeReward"));
    // The same tap that opened the shop before now opens the board, because there is a life to
    // spend.
    ASSERT_TRUE(game.tap("Level01"));
    EXPECT_TRUE(shown("boardScreen")) << "a life to play with";
}

} // namespace
} // namespace paw::test
