/*
 * Plays one scripted session in the bathroom and compares the pet at three moments: second 32
 * before any care, 49 after the spray and 72 after the brushing. The script supplies the taps, and
 * runUntil hands back a snapshot of the scene. slider reads the bars from that snapshot, while
 * open asks the live ReturnInfo list, so each open check has to follow the runUntil it belongs to.
 */
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace paw::test {

namespace {
// Into the bathroom (its menu opens on arrival), the fleas sprayed for 9 s with can 180, then the
// teeth brushed with brush 160: the finger takes the brush into the mouth and scrubs there.
std::string script() {
    std::string s = firstRunGateScript();
    s += "at 27 tap right\nat 29 tap right\nat 31 tap right\n";
    s += "at 33 tap FleeB_1\nat 35 tap itemImage\nat 36 hold spraycans 9.5\n";
    s += "at 50 tap ActionButton\nat 51.5 tap ToothB_1\nat 54 tap itemImage\n";
    s += "at 55 drag ToothBrush 12 -135,-144";
    // Even i gives -235, so x swaps at once from the opening -135 and each leg is 100 wide.
    for (int i = 0; i < 47; ++i)
        s += i % 2 ? " -135,-144" : " -235,-144";
    return s + "\n";
}

// Searches depth first. -1 means not found, so a child's result counts only from 0 up.
double slider(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["name"] == name && o.contains("value")) return o["value"];
        if (double v = slider(o["children"], name); v >= 0) return v;
    }
    return -1;
}

bool open(std::string_view need) {
    const auto& list = ReturnInfo::Instance()->dailyActivitesNew;
    return std::find(list.begin(), list.end(), need) != list.end();
}
} // namespace

TEST(BathroomRun, AReturningPlayerSpraysTheFleasAndBrushesTheTeeth) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    // Stocked before the script reaches the item taps at 35 and 54.
    platform::SaveFile::IntIntMap items;
    items.insert_or_assign(160, 3);
    items.insert_or_assign(180, 3);
    run.saveFile().saveIntIntMap("itemStock", items);
    const auto before = run.runUntil(32)["objects"];
    const double health = slider(before, "health_S"), hygiene = slider(before, "hygiene_S");
    ASSERT_GE(health, 0);
    ASSERT_TRUE(open("Health") && open("Hygiene"));

    const auto sprayed = run.runUntil(49)["objects"];
    EXPECT_GT(slider(sprayed, "health_S"), health) << "the can's gains";
    EXPECT_FALSE(open("Health"));

    const auto brushed = run.runUntil(72)["objects"];
    EXPECT_GT(slider(brushed, "hygiene_S"), hygiene) << "the brush's gains";
    EXPECT_FALSE(open("Hygiene"));
}

} // namespace paw::test
