#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// Past the first-run gate and the tutorial, after the welcome: the coin shop brings Zaru beside it; closed
// again, the wish helper makes the home's hand point at what the pet asks for.
TEST(GuideRun, ZaruComesToTheShopAndTheHandPointsForTheWishHelper) {
    ScriptedRun run(firstRunGateScript() +
                    "at 26 tap ShopB\nat 28 tap closeShopBtn\nat 30 tap helperObject\nat 34 quit\n");
    run.pastTheTutorial();
    run.saveFile().saveInt(keys::defStockSet, 1);
    const auto before = run.runUntil(ScriptedRun::homeIdleAt - 0.1);
    ASSERT_EQ(before["scene"], "MainActivity");
    EXPECT_FALSE(shownInDump(before["objects"], "Zaru"));
    const auto shop = run.runUntil(27.5);
    EXPECT_TRUE(shownInDump(shop["objects"], "BuyStuff_NOFF"));
    EXPECT_TRUE(shownInDump(shop["objects"], "Zaru")) << "Zaru flies in 0.6 s after the shop opens";
    EXPECT_FALSE(shownText(shop["objects"], "textZaruSay").empty());
    EXPECT_FALSE(shownInDump(shop["objects"], "handTut"));
    const auto helped = run.runUntil(31.6);
    EXPECT_TRUE(shownInDump(helped["objects"], "handTut")) << "the hand points for the wish helper";
}

} // namespace
} // namespace paw::test
