/*
 * Plays the game from a timed script of taps and inspects dumps of the scene's object tree. The
 * save is prepared first, then the run goes to the home and on into the room, where the balloon
 * maker and both small pets must be showing.
 */
#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Depth first; a hidden object is skipped with everything below it. The result points into the
// dump, which must outlive it, and is null when nothing matches.
const nlohmann::ordered_json* findShown(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (!o["active"]) continue;
        if (o["name"] == name) return &o;
        if (const auto* found = findShown(o["children"], name)) return found;
    }
    return nullptr;
}

// Counts direct children only, so the parts inside a balloon do not add to the number.
int shownChildren(const nlohmann::ordered_json& object) {
    int n = 0;
    for (const auto& c : object["children"])
        n += c["active"] ? 1 : 0;
    return n;
}

// Past the first-run gate and the tutorial, after the welcome: four right arrows into your room, the toy
// shelf and its one toy.
std::string script() {
    return firstRunGateScript() +
           "at 26 tap right\nat 27 tap right\nat 28 tap right\nat 29 tap right\nat 30 tap toysBtn\n"
           "at 31 tap /Canvas/SelectItemsGeneral/Items_General_NOFF/itemImage\n";
}

TEST(YourRoomRun, TheBalloonMakerFromTheShelfBlowsAtMostTwentyBalloonsBesideBothSmallPets) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    // Stock and pet list are written before the first runUntil, so that they are in the save
    // before the script plays.
    platform::SaveFile::IntIntMap stock;
    stock[1008] = 1;
    stock[11] = 1;
    stock[12] = 1;
    run.saveFile().saveIntIntMap("itemStock", stock);
    run.saveFile().saveIntList("itemsSavedForPetListbordercolli", {1, 2});
    ASSERT_EQ(run.runUntil(ScriptedRun::homeIdleAt - 0.1)["scene"], "MainActivity");
    // 31 s after the shelf tap at 31.
    const auto room = run.runUntil(62);
    ASSERT_NE(findShown(room["objects"], "toy_9baloon"), nullptr) << "the balloon maker is out";
    const auto* balloons = findShown(room["objects"], "baloons");
    ASSERT_NE(balloons, nullptr);
    EXPECT_GT(shownChildren(*balloons), 0);
    EXPECT_LE(shownChildren(*balloons), 20);
    const auto* pets = findShown(room["objects"], "PetsItems");
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(shownChildren(*pets), 2);
    EXPECT_NE(findShown(room["objects"], "Pet 1"), nullptr);
    EXPECT_NE(findShown(room["objects"], "Pet 2"), nullptr);
}

} // namespace
} // namespace paw::test
