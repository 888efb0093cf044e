#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/WindowGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

// The player of the first day comes back, opens the cup game from the play-games window, plays,
// picks the ball's cup, closes the crane at once and claims.
constexpr const char* kCupPlayed = "at 30 tap CoinsAnimate\nat 32 tap playGamesBtn\nat 35 tap CupB_1\n"
                                   "at 41 tap startButton\nat 50 tap cup1\nat 60 tap closeCrane\n"
                                   "at 66 tap claimButton\n";

struct Look {
    const char* name;
    double at;
    std::vector<const char*> shows;
    bool layout; // the screens a player reads: the start, the choice and the end
};

using CupWindow = WindowGameRun;

TEST_F(CupWindow, TheShuffleThePickTheCraneAndTheEndShowPicturesAndReadWell) {
    const fs::path played = temp.path() / "played";
    const Outcome day = run(firstDayPlayedInto(played));
    ASSERT_EQ(day.code, 0) << day.err;
    const fs::path script = temp.path() / "cup.script";
    std::ofstream(script) << kCupPlayed;
    const Look looks[] = {
        {"Start", 40, {"startButton", "cup1", "cup2", "cup3", "Background_Player"}, true},
        {"Shuffling", 44, {"cup1", "cup2", "cup3", "cloudy"}, false},
        {"Picked", 51.5, {"cup1", "Background_Player", "cloudy"}, false},
        {"Crane", 58.5, {"closeCrane", "pickUpBtn"}, false},
        {"Choice", 64, {"startButton", "claimButton", "coinsInBasket"}, true},
        {"End", 72, {"EndUi", "coonObject", "buttonWatchAd", "buttonRestartNice"}, true},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const fs::path data = temp.path() / look.name, shot = temp.path() / (std::string(look.name) + ".png");
        fs::copy(played, data, fs::copy_options::recursive);
        const Outcome o = run(windowLookAt(data, script, look.at, shot));
        ASSERT_EQ(o.code, 0) << o.err;
        const auto dumps = dumpsIn(o.out);
        ASSERT_EQ(dumps.size(), 1u);
        const auto& dump = dumps.front();
        EXPECT_EQ(dump["scene"], "CupGame");
        EXPECT_EQ(dump["labelledPanels"], nlohmann::json::array());
        if (look.layout) EXPECT_EQ(layoutFindings(dump), "");
        for (const char* name : look.shows)
            EXPECT_TRUE(shownInDump(dump["objects"], name)) << name;
        EXPECT_GT(fs::file_size(shot), 10'000u) << "a drawn frame";
    }
}

} // namespace
} // namespace paw::test
