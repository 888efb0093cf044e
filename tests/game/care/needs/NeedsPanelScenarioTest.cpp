/*
 * Follows the needs panel through a restart and a new day, reading it from the runner's state dump
 * instead of from the panel's own objects. `panelDump` walks the dumped tree and gathers the bars
 * and the emoji. Each dump is a snapshot, so it has to be taken again after the game changes.
 */
#include "tests/game/top/lifecycle/NewDayFixture.hpp"

#include "app/StateDump.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"

#include <map>

namespace paw::test {
namespace {

// What the runner's state dump says about the panel: each bar's value and the emoji's sprite.
struct PanelDump {
    std::map<std::string, float> bars;
    std::string emoji;
};

// Goes through the tree depth first. A node counts as a bar if its name ends in "_S" and it has a
// value; if a name comes twice, the later one wins.
void collect(const nlohmann::ordered_json& node, PanelDump& out) {
    const std::string name = node["name"];
    if (name.ends_with("_S") && node.contains("value")) out.bars[name] = node["value"];
    if (name == "petEmoji") out.emoji = node["sprite"];
    for (const auto& child : node["children"])
        collect(child, out);
}

PanelDump panelDump(engine::World& world) {
    PanelDump out;
    const nlohmann::ordered_json state = app::dumpState(world);
    for (const auto& root : state["objects"])
        collect(root, out);
    return out;
}

struct NeedsPanelScenario : NewDayFixture {};

TEST_F(NeedsPanelScenario, AReturningPlayerSeesTheStoredNeedsANewDayTheDefaultsATapTheXpToGo) {
    reachHome();
    BetweenScenesSave::Instance()->statsPet = {{1, 80}, {2, 10}, {3, 30}, {4, 50}, {5, 45}, {6, 75}};
    BetweenScenesSave::Instance()->saveStatsPet();
    // Quitting and restarting drops what was in memory, so the values shown next must come from
    // the save written just before.
    world().quit();
    game.restart();
    reachHome();

    PanelDump shown = panelDump(world());
    // Compares the whole map, so a missing bar or an extra one fails as well as a wrong value.
    EXPECT_EQ(shown.bars, (std::map<std::string, float>{{"food_S", 80},
                                                        {"drinks_S", 10},
                                                        {"energy_S", 30},
                                                        {"fun_S", 50},
                                                        {"health_S", 45},
                                                        {"hygiene_S", 75}}));
    EXPECT_EQ(shown.emoji, "emoE");

    game.pause();
    game.frame();
    // 86,400 seconds are 24 hours, passed while the game is paused, so the new day is noticed on
    // resume.
    game.clock().advance(86'400);
    game.resume();
    game.frame();
    const BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    shown = panelDump(world());
    EXPECT_EQ(shown.bars["food_S"], carried.defFood);
    EXPECT_EQ(shown.bars["drinks_S"], carried.defWater);
    EXPECT_EQ(shown.bars["fun_S"], carried.defFun);
    EXPECT_EQ(shown.emoji, "emoA");

    ASSERT_TRUE(game.tap("Stats"));
    EXPECT_EQ(game.text("xpToNextLevel"), "Xp to next level: 250");
}

} // namespace
} // namespace paw::test
