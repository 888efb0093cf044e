#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/WindowGame.hpp"
#include "tests/support/WindowLook.hpp"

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

// The player of the first day comes back, opens the cup game from the play-games window and plays
// three levels: each time the ball's cup after the shuffle and the crane closed at once; then claims.
constexpr const char* kCupPlayed = "at 30 tap CoinsAnimate\nat 32 tap playGamesBtn\nat 35 tap CupB_1\n"
                                   "at 41 tap startButton\nat 50 tap cup1\nat 61 tap closeCrane\n"
                                   "at 65 tap startButton\nat 74 tap cup1\nat 85 tap closeCrane\n"
                                   "at 89 tap startButton\nat 98 tap cup1\nat 109 tap closeCrane\n"
                                   "at 115 tap claimButton\n";

struct Look {
    WindowLook look; // the start, the choices and the end are read; the shuffles are caught mid-way
    const char* level = nullptr; // the level text, where it names a level
    const char* backing = nullptr; // the crane's backing, which the shown objects are painted over
};

// The first shown object of that name that is painted, with its place in the draw order.
const nlohmann::ordered_json* painted(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name && o.contains("order") && o.value("drawn", false)) return &o;
        if (const auto* inside = painted(o["children"], name)) return inside;
    }
    return nullptr;
}

// The last place in the draw order of a sprite with that picture, -1 if none is painted.
int lastPaintedSprite(const nlohmann::ordered_json& objects, std::string_view sprite) {
    int last = -1;
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o.value("sprite", "") == sprite && o.contains("order")) last = std::max(last, o["order"].get<int>());
        last = std::max(last, lastPaintedSprite(o["children"], sprite));
    }
    return last;
}

using CupWindow = WindowGameRun;

TEST_F(CupWindow, ThreeLevelsTheirCranesAndTheEndShowPicturesAndReadWell) {
    const fs::path played = temp.path() / "played";
    const Outcome day = run(firstDayPlayedInto(played));
    ASSERT_EQ(day.code, 0) << day.err;
    const fs::path script = temp.path() / "cup.script";
    std::ofstream(script) << kCupPlayed;
    const Look looks[] = {
        {{"Start", script, 40, {"startButton", "cup1", "cup2", "cup3", "Background_Player", "CoinIcon"}}},
        {{"Shuffling", script, 44, {"cup1", "cup2", "cup3", "cloudy"}, false}, "lvl.1"},
        {{"Picked", script, 51.5, {"cup1", "Background_Player", "cloudy"}, false}, "lvl.1"},
        {{"Crane", script, 58.5, {"closeCrane", "pickUpBtn", "Background_Player", "barrel"}}, nullptr,
         "Crane/backingCup"},
        {{"Choice", script, 64, {"startButton", "claimButton", "coinsInBasket"}}, "lvl.1"},
        {{"SecondShuffle", script, 70, {"cup1", "cup2", "cup3"}, false}, "lvl.2"},
        {{"ThirdChoice", script, 112, {"startButton", "claimButton", "coinsInBasket"}}, "lvl.3"},
        {{"End", script, 121, {"EndUi", "coonObject", "buttonWatchAd", "buttonRestartNice", "XpFab_Large(Clone)"}}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.look.name);
        const auto dumps = lookInWindow(temp.path(), played, look.look);
        ASSERT_EQ(dumps.size(), 1u);
        const auto& dump = dumps.front();
        EXPECT_EQ(dump["scene"], "CupGame");
        if (look.level) {
            EXPECT_EQ(shownText(dump["objects"], "lvlText"), look.level);
        }
        if (look.backing) {
            const int behind = lastPaintedSprite(dump["objects"], look.backing);
            EXPECT_GE(behind, 0) << "the backing is painted";
            for (const char* name : look.look.shows) {
                const auto* over = painted(dump["objects"], name);
                ASSERT_NE(over, nullptr) << name << " is painted";
                EXPECT_GT((*over)["order"].get<int>(), behind) << name << " over the backing";
            }
        }
    }
}

} // namespace
} // namespace paw::test
