/*
 * Follows the daily picture from its publishing to the jigsaw's reward, in headless runs and in a
 * window. A test publishes the picture and prepares a returning player's data before the first
 * start, then starts the game again on the same folders with a later clock and a script of taps,
 * keys or drags. Results come from the state dumps and from numbers in the save. The drag tests
 * play one start twice: the first run tells where the pieces lie, the folders are put back, and
 * the second run drags by offsets worked out from that dump.
 */
#include "tests/app/DailyPicture.hpp"
#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace paw::test {
namespace {

// Every dump of a run: the script's, then the one at its end.
std::vector<nlohmann::ordered_json> runDumps(const TempFolder& temp, const char* clock,
                                             std::vector<std::string> extra = {}) {
    // The default goes in front, so a --seconds from the caller comes later on the command line.
    // The tests that pass 40 and 23.5 rely on the later value taking effect.
    extra.insert(extra.begin(), {"--seconds", "30"});
    return cloudRun(temp.path(), clock, extra);
}

nlohmann::ordered_json start(const TempFolder& temp, const char* clock, std::vector<std::string> extra = {}) {
    const auto dumps = runDumps(temp, clock, std::move(extra));
    // A run without dumps gives a null value; looking up a key in it throws as the caller holds it
    // const, so the test fails there.
    return dumps.empty() ? nlohmann::ordered_json() : dumps.back();
}

// A copy of a run's folders, to play the same start again.
void copyFolders(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const char* folder : {"data", "cloud"}) {
        // The old folder goes first: copy refuses files that already exist, and files added by the
        // run in between would otherwise stay. Since just these two folders are copied, a backup
        // may lie inside the folder it is taken from.
        std::filesystem::remove_all(to / folder);
        std::filesystem::copy(from / folder, to / folder, std::filesystem::copy_options::recursive);
    }
}

// A scattered piece as a dump shows it: its place in the grid, its centre in screen pixels (y
// down), its side and where the painter draws it among the others.
struct ShownPiece {
    std::string name;
    int row = 0, col = 0;
    double x = 0, y = 0, side = 0;
    int order = 0;
};

void collectPieces(const nlohmann::ordered_json& objects, std::vector<ShownPiece>& out) {
    static const std::string stem = "PuzzleObj(Clone)_";
    for (const auto& o : objects) {
        const std::string name = o["name"];
        // An object without a rectangle or a drawing order is passed over, as it could be neither
        // aimed at nor sorted.
        if (name.starts_with(stem) && o.contains("rect") && o.contains("order")) {
            ShownPiece p;
            p.name = name;
            // "PuzzleObj(Clone)_1_2" is row 1, column 2, both counted from 0.
            std::sscanf(name.c_str() + stem.size(), "%d_%d", &p.row, &p.col);
            const auto& r = o["rect"];
            // The rectangle is left, top, width, height: 100, 200, 60, 60 gives a side of 60 and
            // the centre (130, 230).
            p.side = r[2].get<double>();
            p.x = r[0].get<double>() + p.side / 2;
            p.y = r[1].get<double>() + r[3].get<double>() / 2;
            p.order = o["order"];
            out.push_back(p);
        }
        // Goes down whether or not the object was a piece, so pieces are found at any depth.
        collectPieces(o["children"], out);
    }
}

// Topmost first, as drags must take them so that nothing still scattered covers the next.
std::vector<ShownPiece> shownPieces(const nlohmann::ordered_json& dump) {
    std::vector<ShownPiece> pieces;
    collectPieces(dump["objects"], pieces);
    std::sort(pieces.begin(), pieces.end(), [](const ShownPiece& a, const ShownPiece& b) { return a.order > b.order; });
    return pieces;
}

// How far right of the finger a dragged piece lands (1.5 world units), in screen pixels.
double dragShiftPixels(const ShownPiece& piece, int cols) {
    // A piece's side is known in world units and in pixels, and their ratio turns the shift into
    // pixels. A piece 2 units wide and shown 100 pixels wide has 50 pixels to the unit, so 1.5
    // units are 75 pixels.
    const double pieceUnits = static_cast<double>(Settings::pictureSide / cols) / Settings::picturePixelsPerUnit;
    return Puzzle_obj::dragShift * piece.side / pieceUnits;
}

// The script line that drags a piece so that its centre lands on (x, y), in screen pixels (y down).
std::string dragTo(const ShownPiece& p, double x, double y, int cols, double at) {
    // The script takes an offset, not a target. From a centre at (100, 300) to the target (400,
    // 200), with a shift of 75 pixels, the line says 375,100.
    std::ostringstream line;
    // Offsets count y up.
    line << "at " << at << " drag " << p.name << " 0.5 " << (x + dragShiftPixels(p, cols) - p.x) << ","
         << (p.y - y) << "\n";
    return line.str();
}

// Script lines that drag each piece, from `at` on, one a second, to its place in the picture
// put together right of the scatter.
std::string dragsIntoPlace(const std::vector<ShownPiece>& pieces, int cols, double at) {
    // Finds the scatter's right edge and its top, the smallest y as y runs down; the large start
    // value gives way to the first piece.
    double right = 0, top = 1e9;
    for (const ShownPiece& p : pieces) {
        right = std::max(right, p.x + p.side / 2);
        top = std::min(top, p.y - p.side / 2);
    }
    std::string lines;
    for (const ShownPiece& p : pieces) {
        // The half moves from a cell's corner to its centre. With right 500, top 100 and side 60,
        // the piece of row 1, column 2 goes to (500 + 60 * 2.5, 100 + 60 * 1.5) = (650, 190).
        lines += dragTo(p, right + p.side * (0.5 + p.col), top + p.side * (0.5 + p.row), cols, at);
        at += 1;
    }
    return lines;
}

// The pointer leads into the caller's vector and holds only as long as that vector lives
// unchanged. It is null when no piece has that place.
const ShownPiece* pieceAt(const std::vector<ShownPiece>& pieces, int row, int col) {
    for (const ShownPiece& p : pieces)
        if (p.row == row && p.col == col) return &p;
    return nullptr;
}

TEST(DailyPictureRun, APublishedPictureReachesTheHomeAndTheSameDayAsksNoMore) {
    TempFolder temp;
    publishDailyPicture(temp / "cloud", 1);
    returningPlayer(temp / "data");
    const auto first = start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    ASSERT_EQ(first["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(first["objects"], "puzzleBtn"));
    EXPECT_TRUE(shownInDump(first["objects"], "puzzleGameNewNOFF"));
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "pot.jpg"));

    // A new picture the same day waits for tomorrow's check.
    publishDailyPicture(temp / "cloud", 2);
    const auto second = start(temp, "2026-12-28T10:00:00Z", {"--headless"});
    EXPECT_TRUE(shownInDump(second["objects"], "puzzleBtn"));
    // The store already offers version 2, so a saved 1 shows that the second start did not take
    // it.
    EXPECT_EQ(savedInt(temp / "data", "puzzleVersion"), 1);
    EXPECT_EQ(savedInt(temp / "data", "puzzleDownload2"), 0);
}

TEST(DailyPictureRun, TheJigsawPlayedFromThePuzzleButtonPaysAndLeavesTheHomeAsItWas) {
    TempFolder temp;
    publishDailyPicture(temp / "cloud", 1);
    returningPlayer(temp / "data");
    const auto before = start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    ASSERT_TRUE(shownInDump(before["objects"], "puzzleBtn"));
    // Read after the first start, so that the difference checked at the end is what the second run
    // alone earned.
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
    // The marker was there before the game was played, as the first test shows, and must be gone
    // afterwards while the button stays.
    EXPECT_FALSE(shownInDump(after["objects"], "puzzleGameNewNOFF"));
    EXPECT_EQ(savedInt(temp / "data", "puzzleReward1Mode0"), 1);
    EXPECT_EQ(savedInt(temp / "data", keys::coins), coins + 25);
}

TEST(DailyPictureRun, TheJigsawSolvedByDragsAlonePaysAndLeavesTheHomeAsItWas) {
    TempFolder temp;
    publishDailyPicture(temp / "cloud", 1);
    returningPlayer(temp / "data");
    start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    const int coins = savedInt(temp / "data", keys::coins);
    // Taken once the first start has fetched the picture and before the look, which plays on these
    // folders and may change the save.
    copyFolders(temp.path(), temp / "before");

    // The same seeded start scatters the pieces the same way: read them, then play it again.
    const std::string choose = "at 18 tap puzzleBtn\nat 19 tap choiceGameA\n";
    const auto look = temp / "look.script";
    std::ofstream(look) << choose << "at 21 dump\n";
    const auto dumps = runDumps(temp, "2026-12-28T10:00:00Z", {"--headless", "--script", look.string()});
    ASSERT_FALSE(dumps.empty());
    // The first dump is the script's, at second 21 with the pieces still scattered; the last one
    // is from the end of the run.
    const std::vector<ShownPiece> pieces = shownPieces(dumps.front());
    // Nine pieces make the 3 by 3 grid that the column count 3 stands for in the drags below.
    ASSERT_EQ(pieces.size(), 9u);

    copyFolders(temp / "before", temp.path());
    const auto play = temp / "play.script";
    // Nine drags, one a second from 22, end with the one at 30. The dump at 37 and the tap at 38
    // come after them, and the run must last beyond its usual 30 seconds to reach them.
    std::ofstream(play) << choose << dragsIntoPlace(pieces, 3, 22) << "at 37 dump\nat 38 tap puzzleClose\n";
    const auto run = runDumps(temp, "2026-12-28T10:00:00Z", {"--headless", "--script", play.string(), "--seconds", "40"});
    // One dump from the script and one from the end of the run, so run[0] is the offer and the
    // last is the home.
    ASSERT_EQ(run.size(), 2u);
    EXPECT_TRUE(shownInDump(run[0]["objects"], "DoYouWantToWatchAnAdd_NOFF")) << "the finished picture's offer";
    const auto& after = run.back();
    ASSERT_EQ(after["scene"], "MainActivity");
    EXPECT_FALSE(shownInDump(after["objects"], "PuzzleGame_NOFF"));
    EXPECT_TRUE(shownInDump(after["objects"], "Canvas"));
    EXPECT_FALSE(shownInDump(after["objects"], "puzzleGameNewNOFF"));
    EXPECT_EQ(savedInt(temp / "data", "puzzleReward1Mode0"), 1);
    EXPECT_EQ(savedInt(temp / "data", keys::coins), coins + 25);
}

// A returning player with the day's picture, played in a window.
struct DailyPictureWindow : ::testing::Test {
    TempFolder temp;
    // A skip here leaves before any folder is filled, and the test's body does not run. Each test
    // gets a fixture of its own, hence a fresh temporary folder.
    void SetUp() override {
        if (!std::getenv("DISPLAY") || kSanitizerBuild)
            GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
        useSoftwareRendering();
        publishDailyPicture(temp / "cloud", 1);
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
    // The findings come back as text, so a failure prints them.
    EXPECT_EQ(layoutFindings(home), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(DailyPictureWindow, TheJigsawOverTheHomeReadsOnTheChoiceTheGameAndTheOfferAndTheHomeComesBack) {
    // The first start needs no window: it only has to bring the picture into the save that the
    // window run opens.
    start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    // The choice screen, the scattered pieces, the finished picture's offer, then the home.
    const auto script = temp / "jigsaw.script";
    // Each dump comes shortly before the step that leaves its screen: 19 before the choice at
    // 19.2, 21 before the key at 21.5, 28 before the close at 28.5.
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
    // The order must match the script's dumps, because screens[i] is checked against dumps[i]; the
    // fourth dump, from the end, is the home and is checked apart.
    const std::array<Screen, 3> screens{{{"choice", "choiceGameA"}, {"game", "Puzzle_Field(Clone)"},
                                         {"offer", "DoYouWantToWatchAnAdd_NOFF"}}};
    for (size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i].what);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], screens[i].shown));
        // The home's canvas must be hidden under all three jigsaw screens and shown again once the
        // game is closed.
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

TEST_F(DailyPictureWindow, TwoPiecesDroppedCloseJoinEdgeToEdgeInTheWindow) {
    start(temp, "2026-12-28T08:00:00Z", {"--headless"});
    copyFolders(temp.path(), temp / "before");
    const std::string choose = "at 18 tap puzzleBtn\nat 19 tap choiceGameA\n";
    const auto look = temp / "look.script";
    std::ofstream(look) << choose << "at 21 dump\n";
    // This look runs in a window, as the play run does, because the drag is worked out in pixels
    // of the screen it is played on.
    const auto scatter = runDumps(temp, "2026-12-28T10:00:00Z", {"--script", look.string()});
    ASSERT_FALSE(scatter.empty());
    const std::vector<ShownPiece> pieces = shownPieces(scatter.front());
    const ShownPiece* left = pieceAt(pieces, 0, 0);
    const ShownPiece* right = pieceAt(pieces, 0, 1);
    // Both pointers are followed below, so the test stops here if either piece was not found.
    ASSERT_TRUE(left && right);

    // The same start again: the right piece dropped beside the left one, a tenth of a side low.
    copyFolders(temp / "before", temp.path());
    const auto play = temp / "play.script";
    // With the left piece at (200, 300) and a side of 60, the right one is dropped at (260, 306):
    // the exact neighbouring column, but 6 pixels low.
    std::ofstream(play) << choose << dragTo(*right, left->x + left->side, left->y + left->side / 10, 3, 22);
    const auto shot = temp / "joined.png";
    const auto dumps = runDumps(temp, "2026-12-28T10:00:00Z",
                                {"--script", play.string(), "--seconds", "23.5", "--screenshot", shot.string()});
    ASSERT_FALSE(dumps.empty());
    // This script asks for no dump, so the last one is from the end of the run, 1.5 seconds after
    // the drag began.
    const std::vector<ShownPiece> after = shownPieces(dumps.back());
    const ShownPiece* joinedLeft = pieceAt(after, 0, 0);
    const ShownPiece* joinedRight = pieceAt(after, 0, 1);
    ASSERT_TRUE(joinedLeft && joinedRight);
    // Joined, the group sits on its grid: edge to edge, level.
    EXPECT_NEAR(joinedRight->x - joinedLeft->x, left->side, 1.0);
    // The drop was a tenth of a side low, 6 pixels for a side of 60, so a height equal within 1
    // pixel comes from the joining and not from the drag.
    EXPECT_NEAR(joinedRight->y, joinedLeft->y, 1.0);
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array()) << dumps.back()["labelledPanels"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace paw::test
