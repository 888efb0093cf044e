#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace paw::test {
namespace {

// From the gift box to the meal: the player names the pet, touches and pets it, changes rooms six
// times, follows the pet's wish to the kitchen, drops three items in the bag and shakes it over the bowl.
std::string firstRunTutorialScript() {
    std::string script = firstRunGateScript();
    for (double at : {40.0, 40.5, 41.0, 41.5})
        script += fmt::format("at {} tap NewPetGiftBox(Clone)\n", at);
    for (int press = 0; press < 5; ++press)
        script += fmt::format("at {} tap giftBox\n", 61 + 0.5 * press);
    // The field comes with the breed's name in it.
    script += "at 73 tap FeatherTextInput\n";
    for (int key = 0; key < 4; ++key)
        script += fmt::format("at {} key backspace\n", 73.2 + 0.1 * key);
    script += "at 73.7 text Rex\nat 74.5 tap applyNameBtn\n"
              "at 80 tap Head\nat 81.5 tap Body\nat 83 drag Body 3 80,0 -80,0 80,0 -80,0 80,0 -80,0\n";
    for (int change = 0; change < 6; ++change)
        script += fmt::format("at {} tap right\n", 89 + 2 * change);
    script += "at 105.5 tap helperObject\nat 108 tap FoodB_2\n";
    for (double at : {110.0, 110.7, 111.4})
        script += fmt::format("at {} tap itemImage\n", at);
    // Over the bowl, shaken from side to side.
    script += "at 114 drag /KitchenGame/foodBag 12 -144,0";
    for (int shake = 0; shake < 40; ++shake)
        script += shake % 2 ? " -178,0" : " -110,0";
    return script + "\nat 134 quit\n";
}

TEST(FirstRunTutorialRun, ANewPlayerNamesTouchesAndFeedsThePetWithZaru) {
    ScriptedRun run(firstRunTutorialScript());
    const auto greeted = run.runUntil(58);
    ASSERT_EQ(greeted["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(greeted["objects"], "Zaru"));
    EXPECT_FALSE(shownText(greeted["objects"], "textZaruSay").empty()) << "Zaru greets";
    const auto naming = run.runUntil(72.5);
    EXPECT_TRUE(shownInDump(naming["objects"], "NameYourPet_NOFF"));
    const auto touching = run.runUntil(79);
    EXPECT_FALSE(shownInDump(touching["objects"], "NameYourPet_NOFF")) << "the name is given";
    EXPECT_TRUE(shownInDump(touching["objects"], "handHelper(Clone)")) << "the hand points at the head";
    const auto kitchen = run.runUntil(109.8);
    EXPECT_TRUE(shownInDump(kitchen["objects"], "Items_General_NOFF")) << "the food game's shelf";
    EXPECT_TRUE(shownInDump(kitchen["objects"], "handHelper(Clone)")) << "the hand points at the shelf";
    const auto fed = run.runUntil(133);
    EXPECT_EQ(shownText(fed["objects"], "levelText").rfind("Rex ", 0), 0u)
        << shownText(fed["objects"], "levelText");
    EXPECT_EQ(shownText(fed["objects"], "coinsTxt"), "95")
        << "the first run's 80 and a coin for each of 15 stars";
}

} // namespace
} // namespace paw::test
