#include "tests/app/RunApp.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr int kHat = 3, kGlasses = 2;

// The store's pages a player reaches from the general page, each left by its Back button.
void everyStorePage(Walk& walk) {
    walk.tap("trippleButton");
    walk.tap("ShopBtnT", "storeGeneral_NOFF");
    const std::pair<const char*, const char*> pages[] = {
        {"cardGeneral0_0", "storeMasks_NOFF"},      {"cardGeneral1_0", "storeBlanket_NOFF"},
        {"cardGeneral2_0", "storeDrinks_NOFF"},     {"cardGeneral4_0", "storeSponge_NOFF"},
        {"cardGeneral5_0", "storeToothBrush_NOFF"}, {"cardGeneral6_0", "storeMagnify_NOFF"},
        {"cardGeneral7_0", "storeSprayCan_NOFF"},   {"cardGeneral9_0", "Store_BuildH_Wall_NOFF"},
        {"cardGeneral10_0", "Store_Toys_NOFF"}};
    for (auto [card, page] : pages) {
        walk.tap(card, page);
        walk.tap("backBtn");
    }
    for (auto [upper, upperPage, subs] : {std::tuple{"cardGeneral3_0", "storeFood_General_NOFF",
                                                     std::vector<std::pair<const char*, const char*>>{
                                                         {"cardGeneral3_1", "storeFood_Meats_NOFF"},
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
void shelvesOfTheRoom(Walk& walk, const std::vector<const char*>& shelves, const char* away,
                      const char* back) {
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
// room's build shelf are left out: after either one the arrows took the scripted player no further
// (the build mode keeps the room until it is confirmed).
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
TEST(ShopWindow, EveryStorePageAndShelfShowsPicturesAndNoLabelledPanel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    if (kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data";
    shopper(data, breeds::borderCollie, {kHat, kGlasses});
    Walk walk{17, "", {}}; // the home is idle from about 17 s
    everyShelf(walk);
    everyStorePage(walk);
    const std::filesystem::path script = temp.path() / "store.script";
    std::ofstream(script) << walk.script;
    const Outcome o =
        run({"--data-dir", data.string(), "--script", script.string(), "--seconds",
             fmt::format("{:.0f}", walk.at + 2), "--seed", "1", "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per page and shelf, and the last";
    for (size_t i = 0; i < walk.expected.size(); ++i)
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]))
            << i << ": " << walk.expected[i] << " in " << shownText(dumps[i]["objects"], "HouseText");
    for (const char* worn : {"Hat 3", "Glasses 2"})
        EXPECT_TRUE(shownInDump(dumps.front()["objects"], worn)) << worn;
    ASSERT_TRUE(dumps.back().contains("labelledPanels"));
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
}

// The home of a player of that breed and outfit at a fixed moment: its screenshot and state dump.
struct HomeShot {
    SDL_Surface* pixels = nullptr; // RGBA, a byte a channel
    nlohmann::ordered_json dump;
    ~HomeShot() { SDL_FreeSurface(pixels); }
    std::array<int, 3> at(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + 4 * x;
        return {p[0], p[1], p[2]};
    }
};

std::unique_ptr<HomeShot> homeShot(const TempFolder& temp, std::string_view breed, Outfit outfit) {
    const std::string name = fmt::format("{}-{}-{}", breed, outfit.hat, outfit.glasses);
    const std::filesystem::path data = temp.path() / name, shot = temp.path() / (name + ".png");
    shopper(data, breed, outfit);
    const Outcome o =
        run({"--data-dir", data.string(), "--seconds", "30", "--seed", "1", "--clock", "2026-12-28T10:00:00Z",
             "--screenshot", shot.string(), "--dump-state", "--log-level", "off"});
    EXPECT_EQ(o.code, 0) << o.err;
    auto home = std::make_unique<HomeShot>();
    if (SDL_Surface* loaded = IMG_Load(shot.c_str())) {
        home->pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    home->dump = nlohmann::ordered_json::parse(o.out, nullptr, false);
    return home;
}

// The screen rectangle (left, top, width, height) of the shown object of that name in a dump.
std::optional<std::array<int, 4>> shownRect(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name && o.contains("rect")) return o["rect"].get<std::array<int, 4>>();
        if (auto inside = shownRect(o["children"], name)) return inside;
    }
    return std::nullopt;
}

// The share of the pixels of `rect` not under `cover` that differ plainly between two screenshots.
double changedShare(const HomeShot& a, const HomeShot& b, const std::array<int, 4>& rect,
                    const std::optional<std::array<int, 4>>& cover) {
    const auto covered = [&](int x, int y) {
        return cover && x >= (*cover)[0] && x < (*cover)[0] + (*cover)[2] && y >= (*cover)[1] &&
               y < (*cover)[1] + (*cover)[3];
    };
    const auto [left, top, width, height] = rect;
    int changed = 0, all = 0;
    for (int y = std::max(top, 0); y < std::min(top + height, a.pixels->h); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, a.pixels->w); ++x) {
            if (covered(x, y)) continue;
            const auto p = a.at(x, y), q = b.at(x, y);
            ++all;
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
        }
    return all < 400 ? 0 : static_cast<double>(changed) / all;
}

// A worn hat and glasses are drawn on each breed where their models stand (the hat above the head,
// the glasses on the eyes): the pixels there are not those of the same home with no outfit.
TEST(ShopWindow, AWornHatAndGlassesAreDrawnOnEachBreedAtTheirPlaces) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    if (kSanitizerBuild) GTEST_SKIP() << "window runs: played in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    for (std::string_view breed : {breeds::borderCollie, breeds::shibaInu}) {
        SCOPED_TRACE(std::string(breed));
        const auto plain = homeShot(temp, breed, {});
        const auto dressed = homeShot(temp, breed, {kHat, kGlasses});
        ASSERT_TRUE(plain->pixels && dressed->pixels);
        // Pictures, not the panels drawn for a sprite with none.
        EXPECT_EQ(dressed->dump["labelledPanels"], nlohmann::json::array())
            << dressed->dump["labelledPanels"].dump();
        for (const std::string& worn : {fmt::format("Hat {}", kHat), fmt::format("Glasses {}", kGlasses)}) {
            const auto rect = shownRect(dressed->dump["objects"], worn);
            ASSERT_TRUE(rect) << worn << " is not shown";
            EXPECT_FALSE(shownRect(plain->dump["objects"], worn)) << worn;
            // The pet's words stand over its head and hide what is under them.
            const double share =
                changedShare(*plain, *dressed, *rect, shownRect(dressed->dump["objects"], "DogSayHolder"));
            EXPECT_GT(share, 0.12) << worn << " at " << (*rect)[0] << "," << (*rect)[1];
        }
    }
}

} // namespace
} // namespace paw::test
