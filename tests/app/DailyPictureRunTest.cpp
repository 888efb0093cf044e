#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace paw::test {
namespace {

const std::filesystem::path kPicture = std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" /
                                       "app" / "pictures" / "daily-picture.jpg";

// A store with picture version `version` published as operators do.
void publish(const std::filesystem::path& store, int version) {
    const auto world = store.parent_path() / "world.json";
    std::ofstream(world) << R"({"puzzle":")" << version << R"(","puzzleUrl":"https://pictures.pawville.app/)"
                         << version << R"("})";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"seed-world", world.string()},
                                                 {"put-object", "Puzzle/POT.jpg", kPicture.string()}}) {
        std::ostringstream out, err;
        ASSERT_EQ(cloud::runAdmin(store, args, out, err), 0) << err.str();
    }
}

// Every dump of a run: the script's, then the one at its end.
std::vector<nlohmann::ordered_json> runDumps(const TempFolder& temp, const char* clock,
                                             std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--seconds",
                                  "30",
                                  "--seed",
                                  "1",
                                  "--dump-state",
                                  "--log-level",
                                  "off",
                                  "--data-dir",
                                  (temp / "data").string(),
                                  "--cloud",
                                  (temp / "cloud").string(),
                                  "--clock",
                                  clock};
    args.insert(args.end(), extra.begin(), extra.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    return dumpsIn(o.out);
}

nlohmann::ordered_json start(const TempFolder& temp, const char* clock, std::vector<std::string> extra = {}) {
    const auto dumps = runDumps(temp, clock, std::move(extra));
    return dumps.empty() ? nlohmann::ordered_json() : dumps.back();
}

TEST(DailyPictureRun, APublishedPictureReachesTheHomeAndTheSameDayAsksNoMore) {
    TempFolder temp;
    publish(temp / "cloud", 1);
    returningPlayer(temp / "data");
    const auto first = start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    ASSERT_EQ(first["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(first["objects"], "puzzleBtn"));
    EXPECT_TRUE(shownInDump(first["objects"], "puzzleGameNewNOFF"));
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "pot.jpg"));

    // A new picture the same day waits for tomorrow's check.
    publish(temp / "cloud", 2);
    const auto second = start(temp, "2026-12-28T10:00:00Z", {"--headless"});
    EXPECT_TRUE(shownInDump(second["objects"], "puzzleBtn"));
    EXPECT_EQ(savedInt(temp / "data", "puzzleVersion"), 1);
    EXPECT_EQ(savedInt(temp / "data", "puzzleDownload2"), 0);
}

TEST(DailyPictureRun, TheJigsawPlayedFromThePuzzleButtonPaysAndLeavesTheHomeAsItWas) {
    TempFolder temp;
    publish(temp / "cloud", 1);
    returningPlayer(temp / "data");
    const auto before = start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    ASSERT_TRUE(shownInDump(before["objects"], "puzzleBtn"));
    const int coins = savedInt(temp / "data", keys::coins);
    // Easy, finished at once with the developer's key, then the offer's wait and the close button.
    const auto script = temp / "jigsaw.script";
    std::ofstream(script) << "at 18 tap puzzleBtn\nat 19 tap choiceGameA\nat 21 key x\nat 28 tap puzzleClose\n";
    const auto after =
        start(temp, "2026-12-28T10:00:00Z", {"--headless", "--developer", "--script", script.string()});
    ASSERT_EQ(after["scene"], "MainActivity");
    EXPECT_FALSE(shownInDump(after["objects"], "PuzzleGame_NOFF"));
    EXPECT_TRUE(shownInDump(after["objects"], "Canvas"));
    EXPECT_TRUE(shownInDump(after["objects"], "puzzleBtn"));
    EXPECT_FALSE(shownInDump(after["objects"], "puzzleGameNewNOFF"));
    EXPECT_EQ(savedInt(temp / "data", "puzzleReward1Mode0"), 1);
    EXPECT_EQ(savedInt(temp / "data", keys::coins), coins + 25);
}

// A returning player with the day's picture, played in a window.
struct DailyPictureWindow : ::testing::Test {
    TempFolder temp;
    void SetUp() override {
        if (!std::getenv("DISPLAY") || kSanitizerBuild)
            GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
        useSoftwareRendering();
        publish(temp / "cloud", 1);
        returningPlayer(temp / "data");
    }
};

TEST_F(DailyPictureWindow, TheHomeShowsThePuzzleButtonWithItsMarkerAndPassesTheLayoutCheck) {
    const auto shot = temp / "home.png";
    const auto home = start(temp, "2026-12-28T08:00:00Z", {"--screenshot", shot.string()});
    ASSERT_EQ(home["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(home["objects"], "puzzleBtn"));
    EXPECT_TRUE(shownInDump(home["objects"], "puzzleGameNewNOFF"));
    EXPECT_EQ(home["labelledPanels"], nlohmann::json::array()) << home["labelledPanels"].dump();
    EXPECT_EQ(layoutFindings(home), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(DailyPictureWindow, TheJigsawOverTheHomeReadsOnTheChoiceTheGameAndTheOfferAndTheHomeComesBack) {
    start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    // The choice screen, the scattered pieces, the finished picture's offer, then the home.
    const auto script = temp / "jigsaw.script";
    std::ofstream(script) << "at 18 tap puzzleBtn\nat 19 dump\nat 19.2 tap choiceGameA\nat 21 dump\n"
                             "at 21.5 key x\nat 28 dump\nat 28.5 tap puzzleClose\n";
    const auto shot = temp / "home.png";
    const auto dumps = runDumps(temp, "2026-12-28T10:00:00Z",
                                {"--developer", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(dumps.size(), 4u);
    struct Screen {
        const char* what;
        const char* shown;
    };
    const std::array<Screen, 3> screens{{{"choice", "choiceGameA"}, {"game", "Puzzle_Field(Clone)"},
                                         {"offer", "DoYouWantToWatchAnAdd_NOFF"}}};
    for (size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i].what);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], screens[i].shown));
        EXPECT_FALSE(shownInDump(dumps[i]["objects"], "Canvas"));
        EXPECT_EQ(dumps[i]["labelledPanels"], nlohmann::json::array()) << dumps[i]["labelledPanels"].dump();
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    EXPECT_TRUE(shownInDump(dumps[1]["objects"], "moveButton"));
    EXPECT_TRUE(shownInDump(dumps[1]["objects"], "pauseMenu"));
    const auto& home = dumps.back();
    EXPECT_FALSE(shownInDump(home["objects"], "PuzzleGame_NOFF"));
    EXPECT_TRUE(shownInDump(home["objects"], "Canvas"));
    EXPECT_EQ(home["labelledPanels"], nlohmann::json::array()) << home["labelledPanels"].dump();
    EXPECT_EQ(layoutFindings(home), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace paw::test
