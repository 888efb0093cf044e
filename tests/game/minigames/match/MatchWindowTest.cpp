#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WindowGame.hpp"

#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/kit/MatchBoard.hpp"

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

// The window draws from its own generator's draws, so its board is read from its dump: the script's
// drag becomes a winning swap on that board.
std::string withDragOn(const nlohmann::ordered_json& dump, std::string script) {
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
    const auto move =
        MatchBoard(width, height, static_cast<int>(MatchBoardView::tileSprites.size()), tiles).findMove();
    EXPECT_TRUE(move.has_value());
    if (!move) return script;
    const int dx = (move->second.col - move->first.col) * 64, dy = (move->first.row - move->second.row) * 64;
    const std::string drag = "at 80 drag Tile_" + std::to_string(move->first.col) + "_" +
                             std::to_string(move->first.row) + " 0.3 " + std::to_string(dx) + "," +
                             std::to_string(dy);
    const size_t at = script.find("at 80 drag ");
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) script.replace(at, script.find('\n', at) - at, drag);
    return script;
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

struct Look {
    const char* name;
    double at;
    std::vector<const char*> shows;
    bool layout; // the screens a player reads; the falling tiles are caught mid-way
};

using MatchWindow = WindowGameRun;

TEST_F(MatchWindow, ZarusFlightTheFallingTilesAndTheWindowsShowPicturesAndReadWell) {
    const fs::path played = temp.path() / "played";
    const Outcome day = run(firstDayPlayedInto(played));
    ASSERT_EQ(day.code, 0) << day.err;
    const Look looks[] = {
        {"Flight", 45, {"Character", "zaruBubble", "Level05"}, false},
        {"Map", 76.5, {"Character", "Level01", "homeButton"}, true},
        {"Board", 79, {"boardScreen", "Tile_0_0", "movesText"}, true},
        {"Falling", 80.35, {"boardScreen", "Tile_3_2"}, false},
        {"LevelDone", 82, {"LevelComplete", "closeLevelComplete", "doneStar1"}, true},
        {"RewardAndXp", 85.5, {"LevelReward_NOFF", "XpFab_Large(Clone)", "amountXp"}, true},
        {"Reward", 89, {"LevelReward_NOFF", "CoinsFind"}, true},
    };
    const fs::path script = temp.path() / "match.script";
    std::ofstream(script) << testScript("game/minigames/scripts/match_level1.script");
    {
        const fs::path data = temp.path() / "board", shot = temp.path() / "board.png";
        fs::copy(played, data, fs::copy_options::recursive);
        const Outcome o = run(windowLookAt(data, script, 79, shot));
        ASSERT_EQ(o.code, 0) << o.err;
        const std::string played =
            withDragOn(dumpsIn(o.out).back(), testScript("game/minigames/scripts/match_level1.script"));
        std::ofstream(script) << played;
    }
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const fs::path data = temp.path() / look.name, shot = temp.path() / (std::string(look.name) + ".png");
        fs::copy(played, data, fs::copy_options::recursive);
        const Outcome o = run(windowLookAt(data, script, look.at, shot));
        ASSERT_EQ(o.code, 0) << o.err;
        const auto dumps = dumpsIn(o.out);
        ASSERT_FALSE(dumps.empty());
        const auto& dump = dumps.back();
        EXPECT_EQ(dump["scene"], "game");
        EXPECT_EQ(dump["labelledPanels"], nlohmann::json::array());
        if (look.layout) {
            EXPECT_EQ(layoutFindings(dump), "");
        }
        for (const char* name : look.shows)
            EXPECT_TRUE(shownInDump(dump["objects"], name)) << name;
        EXPECT_GT(fs::file_size(shot), 10'000u) << "a drawn frame";
    }
}

} // namespace
} // namespace paw::test
