/*
 * Plays one purchase as a script of timed taps and compares the object dumps around it. The first
 * stop, at 28.5, falls between the tap on the node at 28 and the buy tap at 29; the second, at 30,
 * comes after the purchase and before the script quits at 31. Coins and the unlock flag are read
 * from the save file, windows and texts from the dump.
 */
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// A returning player with 40 coins opens the secrets map from the menu, buys secret 2 and lands on
// what to say for it.
TEST(SecretsRun, BuyingSecretTwoUnlocksItsNodeForFifteenCoinsAndOpensItsSayOrWriteWindow) {
    constexpr int kCoins = 40, kPrice = 15;
    ScriptedRun run(firstRunGateScript() +
                    "at 26 tap ActionButton\nat 27 tap secretsShowBtn\nat 28 tap secretNode2\n"
                    "at 29 tap buySecretBtn\nat 31 quit\n");
    run.pastTheTutorial();
    run.saveFile().saveInt(keys::coins, kCoins);

    const auto offer = run.runUntil(28.5);
    ASSERT_TRUE(shownInDump(offer["objects"], "youCanBuyOrTry")) << "the buy window of a locked secret";
    EXPECT_EQ(shownText(offer["objects"], "titleBuySecret"), "Unlock this Secret?\n(15)");

    const auto bought = run.runUntil(30);
    // 40 - 15 leaves 25, and it has to be in the save already, while the game still runs.
    EXPECT_EQ(run.saveFile().loadInt(keys::coins), kCoins - kPrice);
    EXPECT_EQ(run.saveFile().loadInt("secretA2"), 1);
    const nlohmann::ordered_json* node = shownObject(bought["objects"], "secretNode2");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ((*node)["color"], "#ffffffff") << "full colour";
    EXPECT_TRUE(shownInDump(bought["objects"], "windowShowSecret"));
    EXPECT_FALSE(shownInDump(bought["objects"], "youCanBuyOrTry"));
    EXPECT_EQ(shownText(bought["objects"], "sayWrite"), "Say/Write:");
    EXPECT_EQ(shownText(bought["objects"], "textSetSayThis"), "Shake hands/Give paw");
}

} // namespace
} // namespace paw::test
