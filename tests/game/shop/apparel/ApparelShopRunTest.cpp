#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// Past the first-run gate, the coin shop, hat 21 bought and then put on (which closes the shop).
TEST(ApparelShopRun, HatTwentyOneBoughtAndWornWithAThousandCoins) {
    ScriptedRun run(firstRunGateScript() +
                    "at 26 tap ShopB\nat 27 tap coinItem21\nat 28 tap coinItem21\nat 30 quit\n");
    run.pastTheTutorial();
    run.saveFile().saveInt(keys::defStockSet, 1);
    run.saveFile().saveInt(keys::coins, 1000);
    const auto dressed = run.runUntil(29.5);
    ASSERT_EQ(dressed["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(dressed["objects"], "Apperal1_NOFF")) << "the hat layer is on";
    EXPECT_TRUE(shownInDump(dressed["objects"], "Hat 11"));
    EXPECT_FALSE(shownInDump(dressed["objects"], "BuyStuff_NOFF")) << "wearing it closed the shop";
    EXPECT_EQ(shownText(dressed["objects"], "coinsTxt"), "772");
}

} // namespace
} // namespace paw::test
