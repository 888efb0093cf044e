#include "tests/game/pet/hub/ButtonsFixture.hpp"
#include "tests/support/LayoutFindings.hpp"

#include "app/StateDump.hpp"

#include "engine/objects/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/ads/offers/watchAddForCoins.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchLevelButton.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr int kEnergy = static_cast<int>(ReturnInfo::petStats::Energy);

// A returning player who opens the match game from the home's play-games window.
struct MatchScene : ButtonsFixture {
    void enter() {
        BetweenScenesSave::Instance()->statsPet[kEnergy] = 50;
        hub().showPlayGames();
        game.advance(0.5);
        ASSERT_TRUE(game.tap("matchGameBtn"));
        runUntil([this] { return loadsOf(sceneNames::MatchGame) == 1 && world().find("Level01"); }, 5);
    }
    void waitOutIntroduction() {
        runUntil([this] { return !world().find(startTutorialMatch::introName); }, 45);
        game.advance(0.5);
    }
    MatchBoardView& board() { return *world().findObjectOfType<MatchBoardView>(); }
    InitScript& init() { return *board().init; }
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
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
        for (int i = 1; i <= 6; ++i)
            game.pointer(engine::InputEvent::Kind::PointerMove, a + (b - a) * (static_cast<float>(i) / 6));
        game.pointer(engine::InputEvent::Kind::PointerUp, b);
    }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
    // The last level, whose target lies beyond its moves played one line at a time, played to its
    // last move.
    MatchBoardView& outOfMoves() {
        enter();
        waitOutIntroduction();
        MatchBoardView& view = *world().find("Level01")->getComponent<MatchLevelButton>()->board;
        EXPECT_TRUE(view.openLevel(kMatchLevelCount));
        while (view.init->round() && view.init->round()->state() == MatchState::Playing) {
            const auto move = view.init->round()->board().findMove();
            if (!move) break;
            drag(move->first, move->second);
            runUntil([&view] { return !view.settling(); }, 5);
        }
        EXPECT_EQ(view.init->round()->state(), MatchState::AboutToFail);
        return view;
    }
};

TEST_F(MatchScene, LevelOneOpensFromTheMapPlaysByADragAndItsWinPaysOnTheMapBeforeGoingHome) {
    enter();
    EXPECT_TRUE(world().find("Level02")->transform().find("lock")->gameObject().activeSelf())
        << "level 2 waits";
    waitOutIntroduction();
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
    game.advance(4.5);
    EXPECT_TRUE(shown("LevelReward_NOFF"));
    EXPECT_EQ(coins(), before + 25);
    ASSERT_TRUE(game.tap("/LevelMap/CanvasMapWindows/LevelReward_NOFF/close"));
    ASSERT_TRUE(game.tap("homeButton"));
    runUntil([this] { return loadsOf(sceneNames::MainActivity) == 2; }, 5);
}

TEST_F(MatchScene, TheIntroductionHoldsLevelTapsUntilItEnds) {
    enter();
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
    const MatchBoard& b = init().round()->board();
    // A neighbour pair whose swap makes no line.
    std::optional<std::pair<MatchCell, MatchCell>> still;
    for (int row = 0; row < b.height() && !still; ++row)
        for (int col = 0; col + 1 < b.width() && !still; ++col) {
            MatchBoard probe = b;
            if (probe.swap({col, row}, {col + 1, row}) == MatchSwap::Undone)
                still = {{col, row}, {col + 1, row}};
        }
    ASSERT_TRUE(still.has_value());
    const std::string left = sprite(still->first), right = sprite(still->second);
    drag(still->first, still->second);
    game.advance(0.5);
    EXPECT_EQ(sprite(still->first), left);
    EXPECT_EQ(sprite(still->second), right);
    EXPECT_EQ(init().round()->movesLeft(), init().round()->level().moves) << "an undone swap costs no move";

    const auto move = b.findMove();
    ASSERT_TRUE(move.has_value());
    drag(move->first, move->second);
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
    const int lives = view.init->lives();
    EXPECT_TRUE(shown("AboutToFail"));
    EXPECT_FALSE(shown("LevelComplete"));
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
    EXPECT_EQ(view.init->round()->movesLeft(), MatchRound::kExtraMoves);
    EXPECT_TRUE(shown("boardScreen"));
}

TEST_F(MatchScene, TheMapsCoinsOfferStartsTheMatchListenerAndAsksForItsAd) {
    enter();
    waitOutIntroduction();
    auto* listener = world().findObjectOfType<AdsNetworkListenerMatchy>();
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->enabled());
    game.adsOne().script().clearRecords();
    ASSERT_TRUE(game.tap("watchAdCoins"));
    game.advance(0.5);
    EXPECT_TRUE(listener->enabled());
    EXPECT_EQ(game.adsOne().shown(platform::AdNetworkOne::Format::Rewarded),
              std::vector<std::string>{std::string(watchAddForCoins::placement)});
}

TEST_F(MatchScene, WithoutALifeLeftALevelTapOpensTheLivesShopNotTheBoard) {
    game.saveFile().saveInt(InitScript::livesKey, 0);
    enter();
    waitOutIntroduction();
    ASSERT_TRUE(game.tap("Level01"));
    EXPECT_FALSE(shown("boardScreen"));
    EXPECT_TRUE(shown("LivesShop"));
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
    ASSERT_TRUE(game.tap("closeLivesShop"));
    EXPECT_FALSE(shown("LivesShop"));
}

TEST_F(MatchScene, AWatchedAdInTheLivesShopRefillsTheLivesAndShowsTheLivesReward) {
    game.saveFile().saveInt(InitScript::livesKey, 0);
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
    ASSERT_TRUE(game.tap("Level01"));
    EXPECT_TRUE(shown("boardScreen")) << "a life to play with";
}

} // namespace
} // namespace paw::test
