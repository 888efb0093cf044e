#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/WindowGame.hpp"
#include "tests/support/WindowLook.hpp"

#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/kit/MatchBoard.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

// The first day's player opens the match game, waits out the introduction, wins level 1 by a drag
// and goes home; the script's dumps fall at 76 (the map), 79 (the board), 82 (the level's window),
// 84 (the map again), 94 (the reward paid) and 101 (the home).
fs::path matchScript() {
    return fs::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "minigames" / "scripts" /
           "match_level1.script";
}

// The board as a dump shows it, read from its tiles' pictures.
MatchBoard boardIn(const nlohmann::ordered_json& dump) {
    std::vector<int8_t> tiles;
    int width = 0, height = 0;
    for (int row = 0;; ++row) {
        int col = 0;
        for (;; ++col) {
            const auto* tile =
                findInDump(dump["objects"], "Tile_" + std::to_string(col) + "_" + std::to_string(row));
            if (!tile) break;
            const auto& kinds = MatchBoardView::tileSprites;
            tiles.push_back(static_cast<int8_t>(
                std::find(kinds.begin(), kinds.end(), (*tile)["sprite"].get<std::string>()) - kinds.begin()));
        }
        if (col == 0) break;
        width = col;
        height = row + 1;
    }
    EXPECT_GT(width * height, 0) << "the board is open";
    return MatchBoard(width, height, static_cast<int>(MatchBoardView::tileSprites.size()), tiles);
}

// The script's line that drags a tile of that board into a line, at that moment; empty without a move.
std::string dragOn(const MatchBoard& board, double at) {
    const auto move = board.findMove();
    EXPECT_TRUE(move.has_value());
    if (!move) return {};
    const int step = static_cast<int>(MatchBoardView::cellSize);
    return fmt::format("at {} drag Tile_{}_{} 0.3 {},{}\n", at, move->first.col, move->first.row,
                       (move->second.col - move->first.col) * step,
                       (move->first.row - move->second.row) * step);
}

int coinsShown(const nlohmann::ordered_json& dump) {
    return std::stoi(shownText(dump["objects"], "coinsTxt"));
}

TEST(MatchRun, LevelOneWonFromTheHubPaysTwentyFiveCoinsOnTheMapAndIsSaved) {
    TempFolder temp;
    const fs::path data = temp.path() / "player";
    const Outcome day = run(firstDayPlayedInto(data));
    ASSERT_EQ(day.code, 0) << day.err;
    const Outcome o =
        run({"--headless", "--data-dir", data.string(), "--script", matchScript().string(), "--clock",
             std::string(firstDayClock), "--seed", "3", "--seconds", "102", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), 6u);
    ASSERT_EQ(dumps[0]["scene"], "game");
    EXPECT_TRUE(shownInDump(dumps[1]["objects"], "boardScreen"));
    EXPECT_TRUE(shownInDump(dumps[2]["objects"], "LevelComplete")) << "the drag made the winning line";
    EXPECT_TRUE(shownInDump(dumps[4]["objects"], "LevelReward_NOFF"));
    EXPECT_EQ(coinsShown(dumps[4]), coinsShown(dumps[0]) + 25);
    EXPECT_EQ(dumps[5]["scene"], "MainActivity");
    EXPECT_EQ(savedInt(data, "maxLevelMatchy"), 1);
    EXPECT_GT(savedInt(data, "Level.001.StarsCount"), 0);
}

// The first day's player comes back and opens the match game from the play-games window; the map
// takes level taps once Zaru's introduction is over.
constexpr const char* kMatchOpened =
    "at 30 tap CoinsAnimate\nat 32 tap playGamesBtn\nat 35 tap matchGameBtn\n";
constexpr double kMapReady = 77;
// Time for a drag and its cascade: the board is read a second before each drag, settled.
constexpr double kMoveTime = 3;

using MatchWindow = WindowGameRun;

// Levels 1, 2 and 3 played from the hub in the window, each by drags found on its board as the run
// before showed it (the window's draws are its own); each win closes back to the map and pays
// there, and the map, the board and the windows show pictures and read well.
TEST_F(MatchWindow, TheFirstThreeLevelsArePlayedFromTheHubAndEachWinPaysBackOnTheMap) {
    const fs::path played = temp.path() / "played";
    const Outcome day = run(firstDayPlayedInto(played));
    ASSERT_EQ(day.code, 0) << day.err;
    const fs::path script = temp.path() / "match.script";
    std::string lines = kMatchOpened;
    // The script so far played to `at` in the window: the run's last dump, null when it failed.
    auto look = [&](const std::string& name, double at, std::vector<const char*> shows, bool layout) {
        std::ofstream(script) << lines;
        const auto dumps = lookInWindow(temp.path(), played, {name, script, at, std::move(shows), layout});
        if (dumps.empty()) return nlohmann::ordered_json();
        EXPECT_EQ(dumps.back()["scene"], "game") << name;
        return dumps.back();
    };
    look("Flight", 45, {"Character", "zaruBubble", "Level05"}, false);
    ASSERT_FALSE(look("Map", kMapReady - 0.5, {"Character", "Level01", "homeButton"}, true).is_null());
    double t = kMapReady;
    for (int level = 1; level <= 3; ++level) {
        const std::string name = fmt::format("Level{:02}", level);
        SCOPED_TRACE(name);
        lines += fmt::format("at {} tap {}\n", t, name);
        t += 2;
        for (int move = 0;; ++move) {
            const auto board =
                look(fmt::format("{}Move{}", name, move), t, {"boardScreen", "movesText"}, true);
            ASSERT_FALSE(board.is_null());
            if (shownInDump(board["objects"], "LevelComplete")) {
                EXPECT_TRUE(shownInDump(board["objects"], "closeLevelComplete"));
                EXPECT_TRUE(shownInDump(board["objects"], "doneStar1"));
                break;
            }
            ASSERT_FALSE(shownInDump(board["objects"], "AboutToFail"))
                << "one line a move reaches the target";
            ASSERT_LT(move, matchLevel(level).moves) << "each drag plays a move";
            lines += dragOn(boardIn(board), t + 1);
            // Its first drag's tiles caught falling.
            if (level == 1 && move == 0) look("Falling", t + 1.35, {"boardScreen", "Tile_0_0"}, false);
            t += kMoveTime;
        }
        const double closed = t + 1;
        lines += fmt::format("at {} tap closeLevelComplete\n", closed);
        const std::string next = fmt::format("Level{:02}", level + 1);
        const auto map = look(name + "Map", closed + 1, {"Level01", next.c_str(), "homeButton"}, true);
        ASSERT_FALSE(map.is_null());
        EXPECT_FALSE(shownInDump(map["objects"], "boardScreen"));
        look(name + "RewardAndXp", closed + 2.5, {"LevelReward_NOFF", "XpFab_Large(Clone)", "amountXp"},
             true);
        // The counter has counted the flown coins in by then.
        const auto paid = look(name + "Reward", closed + 11, {"LevelReward_NOFF", "CoinsFind"}, true);
        ASSERT_FALSE(paid.is_null());
        EXPECT_EQ(coinsShown(paid), coinsShown(map) + 25) << "a first win's coins";
        lines += fmt::format("at {} tap /LevelMap/CanvasMapWindows/LevelReward_NOFF/close\n", closed + 12);
        t = closed + 13;
    }
    EXPECT_EQ(savedInt(temp.path() / "Level03Reward", "maxLevelMatchy"), 3);
    EXPECT_GT(savedInt(temp.path() / "Level03Reward", "Level.003.StarsCount"), 0);
}

} // namespace
} // namespace paw::test
