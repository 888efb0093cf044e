#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Past the first-run gate: the store from the triple menu, the free mask bought and the store
// closed; two rooms to the right the bedroom's menu opens by itself, its mask button opens the
// shelf, then the coin counter is tapped.
std::string script() {
    return firstRunGateScript() +
           "at 26 tap trippleButton\nat 26.8 tap ShopBtnT\nat 27.5 tap cardGeneral0_0\nat 28.2 tap card1\n"
           "at 29 tap closeBtn\nat 30 tap right\nat 31.5 tap right\nat 33.5 tap maskBtn\n"
           "at 35 tap CoinsAnimate\nat 37 quit\n";
}

// The picture the shown shelf offers.
std::string shelfPicture(const nlohmann::ordered_json& objects, bool inShelf = false) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        const bool in = inShelf || o["name"] == "Items_General_NOFF";
        if (in && o["name"] == "itemImage") return o["sprite"];
        if (std::string found = shelfPicture(o["children"], in); !found.empty()) return found;
    }
    return {};
}

TEST(ShopRun, BuysTheFreeMaskAndPicksItFromTheBedroomShelf) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    ASSERT_EQ(run.runUntil(ScriptedRun::homeIdleAt - 0.1)["scene"], "MainActivity");
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(1), 0);

    const auto store = run.runUntil(27.2);
    EXPECT_TRUE(shownInDump(store["objects"], "storeGeneral_NOFF"))
        << "the triple menu opens the general page";
    EXPECT_TRUE(shownInDump(run.runUntil(28)["objects"], "storeMasks_NOFF"));
    run.runUntil(28.8);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(1), 1) << "the free mask is bought";
    const auto closed = run.runUntil(29.5);
    EXPECT_FALSE(shownInDump(closed["objects"], "storeMasks_NOFF"));
    EXPECT_FALSE(shownInDump(closed["objects"], "mask_NOFF"));

    const auto bedroom = run.runUntil(33.2);
    EXPECT_EQ(shownText(bedroom["objects"], "HouseText"), "Bedroom");
    EXPECT_FALSE(shownInDump(bedroom["objects"], "Items_General_NOFF"));

    const auto shelf = run.runUntil(34.5);
    EXPECT_TRUE(shownInDump(shelf["objects"], "Items_General_NOFF"));
    EXPECT_EQ(shelfPicture(shelf["objects"]), "Items/" + ReturnInfo::getItemImgName(1))
        << "the mask just bought";
    EXPECT_FALSE(shownInDump(shelf["objects"], "EarnCoins_NOFF"));

    const auto counter = run.runUntil(36);
    EXPECT_TRUE(shownInDump(counter["objects"], "Items_General_NOFF"));
    EXPECT_TRUE(shownInDump(counter["objects"], "EarnCoins_NOFF"));
}

} // namespace
} // namespace paw::test
