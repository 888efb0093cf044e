#include "tests/app/RunApp.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr int kHat = 3, kGlasses = 2;

// A returning player past the tutorial, in a hat and glasses, with some of every item the shelves
// offer and coins to spare.
void shopper(const std::filesystem::path& folder) {
    auto db = platform::SaveDatabase::open(folder);
    platform::SaveFile save(*db);
    platform::SaveFile::IntIntMap stock;
    for (auto [first, last] : {std::pair{1, 6}, {20, 25}, {40, 45}, {60, 66}, {80, 86}, {100, 104}, {120, 125},
                               {300, 311}, {400, 411}, {500, 503}, {600, 605}, {700, 714}, {1000, 1011}})
        for (int id = first; id <= last; ++id)
            stock[id] = 2;
    save.saveIntIntMap(keys::itemStock, stock);
    save.saveInt(keys::coins, 500);
    save.saveInt(keys::firstHarvest, 1);
    platform::PreferenceStore prefs(*db);
    prefs.setInt(keys::terms, 1);
    prefs.setInt(keys::ageSet, 17);
    prefs.setInt(keys::tutDoneN, 1);
    prefs.setString(keys::breed, breeds::borderCollie);
    prefs.setInt(keys::forBreed("apperalSetItemReturn1", breeds::borderCollie), kHat);
    prefs.setInt(keys::forBreed("apperalSetItemReturn2", breeds::borderCollie), kGlasses);
    prefs.save();
}

// A script of taps 0.9 s apart from `start`, with a dump after each tap whose check is not empty:
// what that dump must show.
struct Walk {
    double at;
    std::string script;
    std::vector<std::string> expected;

    void tap(const std::string& object, const std::string& shows = {}) {
        at += 0.9;
        script += fmt::format("at {:.1f} tap {}\n", at, object);
        if (shows.empty()) return;
        script += fmt::format("at {:.1f} dump\n", at + 0.6);
        expected.push_back(shows);
    }
};

// The store's pages a player reaches from the general page, each left by its Back button.
void everyStorePage(Walk& walk) {
    walk.tap("trippleButton");
    walk.tap("ShopBtnT", "storeGeneral_NOFF");
    const std::pair<const char*, const char*> pages[] = {
        {"cardGeneral0_0", "storeMasks_NOFF"},   {"cardGeneral1_0", "storeBlanket_NOFF"},
        {"cardGeneral2_0", "storeDrinks_NOFF"},  {"cardGeneral4_0", "storeSponge_NOFF"},
        {"cardGeneral5_0", "storeToothBrush_NOFF"}, {"cardGeneral6_0", "storeMagnify_NOFF"},
        {"cardGeneral7_0", "storeSprayCan_NOFF"}, {"cardGeneral9_0", "Store_BuildH_Wall_NOFF"},
        {"cardGeneral10_0", "Store_Toys_NOFF"}};
    for (auto [card, page] : pages) {
        walk.tap(card, page);
        walk.tap("backBtn");
    }
    for (auto [upper, upperPage, subs] :
         {std::tuple{"cardGeneral3_0", "storeFood_General_NOFF",
                     std::vector<std::pair<const char*, const char*>>{{"cardGeneral3_1", "storeFood_Meats_NOFF"},
                                                                      {"cardGeneral3_2", "storeFood_Vegetables_NOFF"},
                                                                      {"cardGeneral3_3", "storeFood_Candy_NOFF"},
                                                                      {"cardGeneral3_4", "storeFood_Fruit_NOFF"}}},
          std::tuple{"cardGeneral8_0", "Store_Garden_General_NOFF",
                     std::vector<std::pair<const char*, const char*>>{
                         {"cardGeneral8_5", "Store_Garden_Flowers_NOFF"},
                         {"cardGeneral8_6", "Store_Garden_Butterflies_NOFF"},
                         {"cardGeneral8_7", "Store_Garden_Fert_NOFF"},
                         {"cardGeneral8_8", "Store_Garden_Extra_NOFF"}}}}) {
        walk.tap(upper, upperPage);
        for (auto [card, page] : subs) {
            walk.tap(card, page);
            walk.tap("backBtn");
        }
        walk.tap("backBtn");
    }
    walk.tap("closeBtn");
}

// Each shelf of a room opened from its menu and closed again; the menu opens as the room is
// entered, so the room is left and entered again for its next shelf.
void shelvesOfTheRoom(Walk& walk, const std::vector<const char*>& shelves, const char* away, const char* back) {
    for (const char* shelf : shelves) {
        if (shelf != shelves.front()) {
            walk.tap(away);
            walk.tap(back);
            walk.at += 0.6;
        }
        walk.tap(shelf, "Items_General_NOFF");
        walk.tap("closeItemsBtn");
    }
}

// Room by room to the right from the living room to the garden. The bedroom's mask shelf and your
// room's build shelf are left out: a mask puts the pet to sleep and the build mode keeps the room
// until it is confirmed, so no room could follow them.
void everyShelf(Walk& walk) {
    const std::vector<std::vector<const char*>> rooms{{"FoodB_2", "WaterB_1"},
                                                      {"blanketBtn"},
                                                      {},
                                                      {"toysBtn"},
                                                      {},
                                                      {"flowerBtn", "butterflyBtn", "fertBtn", "toolsBtn"}};
    for (const auto& room : rooms) {
        walk.tap("right");
        walk.at += 0.6;
        shelvesOfTheRoom(walk, room, "left", "right");
    }
}

// The store's pages and each room's shelf in the window, the pet in a hat and glasses: every page
// and shelf was shown when its dump was taken, and no sprite of any frame was drawn as a labelled
// panel. (The two build pages no button opens are checked headless with the rest of the catalogue.)
TEST(StoreWindow, EveryStorePageAndShelfShowsPicturesAndNoLabelledPanel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    if (kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data";
    shopper(data);
    Walk walk{17, "", {}};
    everyShelf(walk);
    everyStorePage(walk);
    const std::filesystem::path script = temp.path() / "store.script";
    std::ofstream(script) << walk.script;
    const Outcome o = run({"--data-dir", data.string(), "--script", script.string(), "--seconds",
                           fmt::format("{:.0f}", walk.at + 2), "--seed", "1", "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<nlohmann::ordered_json> dumps;
    std::istringstream in(o.out);
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        nlohmann::ordered_json dump;
        in >> dump;
        dumps.push_back(std::move(dump));
    }
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per page and shelf, and the last";
    for (size_t i = 0; i < walk.expected.size(); ++i)
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i])) << i << ": " << walk.expected[i] << " in " << shownText(dumps[i]["objects"], "HouseText");
    for (const char* worn : {"Hat 3", "Glasses 2"})
        EXPECT_TRUE(shownInDump(dumps.front()["objects"], worn)) << worn;
    ASSERT_TRUE(dumps.back().contains("labelledPanels"));
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array()) << dumps.back()["labelledPanels"].dump();
}

} // namespace
} // namespace paw::test
