#include "tests/support/CapturedLog.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "app/HeadlessRunner.hpp"
#include "app/Script.hpp"
#include "app/StateDump.hpp"
#include "engine/objects/World.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <limits>
#include <memory>
#include <string>

namespace paw::test {
namespace {

// A returning player, past the tutorial, who has harvested before and owns one unplanted flower 300.
struct Garden {
    platform::SaveFile::FloatArrayList flowers{{0, 300, 0, 0, 1, 0}};
    platform::SaveFile::IntIntMap stock{{300, 1}};
    bool harvested = true;
};

void gardener(const std::filesystem::path& folder, const Garden& garden) {
    auto db = platform::SaveDatabase::open(folder);
    platform::SaveFile save(*db);
    if (garden.harvested) save.saveInt(keys::firstHarvest, 1);
    save.saveFloatArrayList(keys::flowerList, garden.flowers);
    save.saveIntIntMap(keys::itemStock, garden.stock);
    save.saveInt(keys::coins, 100);
    platform::PreferenceStore prefs(*db);
    prefs.setInt(keys::terms, 1);
    prefs.setInt(keys::ageSet, 17);
    prefs.setInt(keys::tutDoneN, 1);
    // Signed in on this computer: no sign-in warning stands over the garden.
    prefs.setInt(CloudGet::signedInPreference, 1);
    prefs.save();
}

// After the welcome, into the garden; its menu opens by itself.
std::string intoTheGarden() {
    std::string s;
    for (int i = 0; i < 6; ++i)
        s += fmt::format("at {:.1f} tap right\n", 18 + 1.5 * i);
    return s;
}

// The flower page, the flower picked and the page closed, which ends the move mode, then a tap on
// the flower.
std::string script() {
    return intoTheGarden() + "at 28 tap flowerBtn\nat 29.5 tap itemImage\nat 31 tap closeItemsBtn\n"
                             "at 33 tap flower\nat 46 quit\n";
}

// Whether the shown object of that name takes presses; false when none is shown.
bool interactableInDump(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name && o.contains("interactable")) return o["interactable"] == true;
        if (interactableInDump(o["children"], name)) return true;
    }
    return false;
}

// The headless game on that player's data folder, read through its state dump.
struct GardenerRun {
    TempFolder folder;
    std::unique_ptr<app::HeadlessRunner> runner;

    explicit GardenerRun(const std::string& script, const Garden& garden = {}) {
        gardener(folder.path(), garden);
        launch(script);
    }
    // A launch on the folder as it is: the first, or the same player coming back.
    void launch(const std::string& script) {
        runner.reset();
        app::RunOptions options;
        options.headless = true;
        options.dataDir = folder.path();
        options.seed = 1;
        const app::Script parsed = app::parseScript(script);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        runner = std::make_unique<app::HeadlessRunner>(options, parsed);
    }
    nlohmann::ordered_json runUntil(double seconds) {
        while (runner->elapsed() < seconds)
            runner->frame();
        return app::dumpState(runner->game().world());
    }
};

TEST(GardenRun, AGardenerPlantsAFlowerAndHarvestsIt) {
    GardenerRun run(script());
    EXPECT_EQ(shownText(run.runUntil(27.9)["objects"], "HouseText"), "Garden");
    const auto planted = run.runUntil(33.9);
    EXPECT_TRUE(shownInDump(planted["objects"], "FlowerTemplate_NOFF(Clone)"));
    const auto harvested = run.runUntil(45.9);
    EXPECT_EQ(shownText(harvested["objects"], "coinsTxt"), "103");
}

// The harvest's coins are the player's when it is made: quitting while they still fly keeps them.
TEST(GardenRun, TheHarvestsCoinsStillFlyingAtQuitAreThereAtTheNextStart) {
    GardenerRun run(intoTheGarden() + "at 28 tap flowerBtn\nat 29.5 tap itemImage\nat 31 tap closeItemsBtn\n"
                                      "at 33 tap flower\nat 33.4 quit\n");
    EXPECT_EQ(shownText(run.runUntil(33.3)["objects"], "coinsTxt"), "100") << "none has landed yet";
    while (!run.runner->finished())
        run.runner->frame();
    run.launch("at 20 quit\n");
    EXPECT_EQ(shownText(run.runUntil(19.9)["objects"], "coinsTxt"), "103");
}

TEST(GardenRun, AGardenerFertilisesAPlantedFlower) {
    Garden garden;
    garden.flowers = {{0, 302, 0.5f, -1, 1, 1}};
    garden.stock = {{302, 0}, {500, 1}};
    GardenerRun run(
        intoTheGarden() +
            "at 28 tap fertBtn\nat 29 tap upBtn\nat 29.5 tap itemImage\nat 31 tap apply\nat 34 quit\n",
        garden);
    const auto open = run.runUntil(30.9);
    EXPECT_TRUE(shownInDump(open["objects"], "fertBag"));
    EXPECT_FALSE(shownInDump(open["objects"], "itemImage")) << "the shelf gives way to the selector";
    const auto applied = run.runUntil(33.9);
    EXPECT_EQ(shownText(applied["objects"], "resultText"), "Upgraded to level.2");
    EXPECT_EQ(ReturnInfo::flowersHave, (platform::SaveFile::FloatArrayList{{0, 302, 0.5f, -1, 2, 1}}));
}

// A saved flower whose place is not a number cannot reach the physics: the garden opens without
// the damaged list, whose bytes are kept, and its arrows lead out again.
TEST(GardenRun, AFlowerSavedWithANaNPlaceGivesAnEmptyBedAndTheGardenStillWorks) {
    Garden garden;
    garden.flowers = {{0, 302, std::numeric_limits<float>::quiet_NaN(), -1, 1, 1}};
    CapturedLog log;
    GardenerRun run(intoTheGarden() + "at 30 tap left\nat 34 quit\n", garden);
    const auto inside = run.runUntil(29.9);
    EXPECT_EQ(shownText(inside["objects"], "HouseText"), "Garden");
    EXPECT_TRUE(ReturnInfo::flowersHave->empty());
    EXPECT_TRUE(interactableInDump(inside["objects"], "left"));
    EXPECT_TRUE(log.contains("key 'flowerList': the stored float array list does not decode (a number that "
                             "is not finite)"))
        << log.text();
    EXPECT_TRUE(log.contains("key 'flowerList': its bytes are kept in table 'damaged_rows'"));
    const auto out = run.runUntil(33.9);
    EXPECT_NE(shownText(out["objects"], "HouseText"), "Garden") << "the arrow leads out";
}

TEST(GardenRun, ANewGardenerWaitsOutTheCatAndTheFirstHarvestFreesTheArrows) {
    Garden garden;
    garden.flowers.clear();
    garden.stock.clear();
    garden.harvested = false;
    // The cat's part takes twenty seconds; then the flower button, the flower picked, let go in the
    // bed, the placing confirmed and the flower harvested.
    GardenerRun run(intoTheGarden() + "at 48 tap flowerBtn\nat 49.5 tap itemImage\nat 51 tap flower\n"
                                      "at 52.5 tap ActionButton\nat 54 tap flower\nat 68 quit\n",
                    garden);
    const auto cat = run.runUntil(36);
    EXPECT_TRUE(shownInDump(cat["objects"], "catoCar(Clone)")) << "the cat drives through";
    EXPECT_FALSE(interactableInDump(cat["objects"], "right")) << "the arrows wait";
    const auto paid = run.runUntil(67.9);
    EXPECT_TRUE(interactableInDump(paid["objects"], "right"));
    EXPECT_TRUE(interactableInDump(paid["objects"], "left"));
    EXPECT_EQ(shownText(paid["objects"], "coinsTxt"), "103") << "3 coins of a level-1 flower";
}

// The same first visit as a player sees it, by the pixels of a screenshot alone: the arrow, the
// flower button in the garden's menu, the shelf's picture, the flower where the hand points (left
// of the open shelf), dragged a little, the action button and the flower at its new place.
TEST(GardenRun, ANewGardenerFinishesTheFirstVisitByScreenPixelsAlone) {
    Garden garden;
    garden.flowers.clear();
    garden.stock.clear();
    garden.harvested = false;
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += fmt::format("at {:.1f} tap @940,640\n", 18 + 1.5 * i);
    GardenerRun run(script + "at 48 tap @442,525\nat 49.5 tap @580,315\nat 51 drag @400,450 1 -40,0\n"
                             "at 53 tap @640,640\nat 54.5 tap @360,450\nat 68 quit\n",
                    garden);
    const auto paid = run.runUntil(67.9);
    EXPECT_TRUE(interactableInDump(paid["objects"], "right"));
    EXPECT_EQ(shownText(paid["objects"], "coinsTxt"), "103");
    ASSERT_EQ(ReturnInfo::flowersHave->size(), 1u);
    EXPECT_NEAR(ReturnInfo::flowersHave[0][2], -3 - 40.0f / 120, 1e-3) << "let go 40 pixels left";
}

} // namespace
} // namespace paw::test
