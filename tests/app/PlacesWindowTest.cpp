#include "tests/app/RunApp.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// The shopper's garden in bloom: three planted flowers and three butterflies let out.
void inBloom(const std::filesystem::path& folder) {
    auto db = platform::SaveDatabase::open(folder);
    platform::SaveFile save(*db);
    save.saveFloatArrayList(keys::flowerList,
                            {{0, 300, -2, -1, 3, 1}, {1, 304, 0, -1, 3, 1}, {2, 308, 2, -1, 3, 1}});
    save.saveFloatArrayList(keys::butsList, {{0, 400, 1}, {1, 403, 1}, {2, 407, 1}});
}

// The walk played in the window on the shopper's folder: every dump showed what it had to, and no
// sprite of any frame was drawn as a labelled panel. The dumps are returned, the last one apart.
std::vector<nlohmann::ordered_json> walkInTheWindow(const Walk& walk, bool bloom = false) {
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "walk.script";
    shopper(data, breeds::borderCollie, {});
    if (bloom) inBloom(data);
    std::ofstream(script) << walk.script;
    const Outcome o =
        run({"--data-dir", data.string(), "--script", script.string(), "--seconds",
             fmt::format("{:.0f}", walk.at + 1), "--seed", "1", "--dump-state", "--log-level", "off"});
    EXPECT_EQ(o.code, 0) << o.err;
    std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    EXPECT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    if (dumps.size() != walk.expected.size() + 1) return {};
    for (size_t i = 0; i < walk.expected.size(); ++i)
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]))
            << i << ": " << walk.expected[i] << " in " << shownText(dumps[i]["objects"], "HouseText");
    EXPECT_TRUE(dumps.back().contains("labelledPanels"));
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
    dumps.pop_back();
    return dumps;
}

// Taps `times` times with pauses the room change needs between them.
void tapOften(Walk& walk, const char* object, int times) {
    for (int i = 0; i < times; ++i) {
        walk.tap(object);
        walk.at += 1.1;
    }
}

bool skipped() {
    return !std::getenv("DISPLAY") || kSanitizerBuild;
}
constexpr const char* kWhySkipped = "a window run: under xvfb-run, in the optimised build";

// Room by room to the garden, whose flowers and butterflies are out.
TEST(PlacesWindow, EveryRoomAndTheGardenInBloomShowNoLabelledPanel) {
    if (skipped()) GTEST_SKIP() << kWhySkipped;
    useSoftwareRendering();
    Walk walk{17.5, "", {}};
    walk.look("Canvas_LivingRoom");
    for (const char* room : {"Canvas_Kitchen", "Canvas_BedRoom", "Canvas_BathRoom", "Canvas_YourRoom",
                             "Canvas_Outdoors", "FlowerTemplate_NOFF(Clone)"}) {
        walk.tap("right", room);
        walk.at += 1.1;
    }
    walk.look("butterfly_NOFF(Clone)");
    walkInTheWindow(walk, true);
}

// A care game started from its shelf, looked at while it plays: the item chosen on the shelf, if
// it has one, then the press that starts it, if its item alone does not.
struct CareGame {
    const char* name;
    int roomsRight;
    const char* shelf;
    const char* choose;
    const char* start;
    const char* plays; // what the game shows
};

class CareGameWindow : public testing::TestWithParam<CareGame> {};

TEST_P(CareGameWindow, ShowsNoLabelledPanelWhileItPlays) {
    if (skipped()) GTEST_SKIP() << kWhySkipped;
    useSoftwareRendering();
    const CareGame& game = GetParam();
    Walk walk{17, "", {}};
    tapOften(walk, "right", game.roomsRight);
    std::vector<const char*> presses{game.shelf};
    for (const char* press : {game.choose, game.start})
        if (press) presses.push_back(press);
    for (size_t i = 0; i + 1 < presses.size(); ++i) {
        walk.tap(presses[i]);
        walk.at += 1.1;
    }
    walk.tap(presses.back(), game.plays);
    // Drawn on until a sleep has laid its blanket and mask over the pet.
    if (game.start) walk.at += 3;
    walkInTheWindow(walk);
}

INSTANTIATE_TEST_SUITE_P(
    PlacesWindow, CareGameWindow,
    testing::Values(CareGame{"Food", 1, "FoodB_2", "itemImage", nullptr, "itemDropped"},
                    CareGame{"Water", 1, "WaterB_1", "itemImage", nullptr, "itemDropped"},
                    CareGame{"Blanket", 2, "blanketBtn", "itemImage", "lightSwitchBtn", "blanketSleep"},
                    CareGame{"Mask", 2, "maskBtn", "itemImage", "lightSwitchBtn", "maskSleep"},
                    CareGame{"Teeth", 3, "ToothB_1", "itemImage", nullptr, "ToothBrush"},
                    CareGame{"Shower", 3, "ShowerB_2", "itemImage", nullptr, "Sponge"},
                    CareGame{"Fleas", 3, "FleeB_1", "itemImage", nullptr, "spraycans"},
                    CareGame{"Ticks", 3, "TicksB_2", "itemImage", nullptr, "magnifyglass"},
                    CareGame{"Toilet", 3, "toiletBtn", nullptr, nullptr, "toiletWindow_NOFF"}),
    [](const testing::TestParamInfo<CareGame>& info) { return info.param.name; });

// The breed carousel from the menu, then home and the memories map: each pet of the carousel
// shows its picture, the map its nodes', and nothing is a labelled panel.
TEST(PlacesWindow, TheBreedCarouselAndTheMemoriesMapShowPictures) {
    if (skipped()) GTEST_SKIP() << kWhySkipped;
    useSoftwareRendering();
    Walk walk{17, "", {}};
    walk.tap("trippleButton");
    walk.tap("DogChoiceBtnT");
    walk.at += 3;
    walk.look("PshibInu");
    walk.tap("goHomeBtn");
    walk.at += 4;
    walk.tap("trippleButton");
    walk.tap("MemoriesBtnT");
    walk.at += 4;
    walk.look("node1");
    const std::vector<nlohmann::ordered_json> dumps = walkInTheWindow(walk);
    ASSERT_EQ(dumps.size(), 2u);
    for (const char* pet : {"PborderCollie", "PshibInu", "Ppuppy", "Extra1", "Extra2", "Extra3"}) {
        const auto* shown = shownObject(dumps[0]["objects"], pet);
        ASSERT_TRUE(shown) << pet;
        EXPECT_TRUE(shown->contains("sprite")) << pet << " is a plain panel";
    }
    for (int node = 1; node <= 3; ++node) {
        const auto* shown = shownObject(dumps[1]["objects"], fmt::format("level{}", node));
        ASSERT_TRUE(shown) << node;
        EXPECT_TRUE(shown->contains("sprite")) << "node " << node << " is a plain panel";
    }
}

} // namespace
} // namespace paw::test
