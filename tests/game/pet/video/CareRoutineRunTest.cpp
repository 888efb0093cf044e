#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Past the first-run gate, one right arrow into the kitchen (its menu opens by itself), the food
// button, and the back arrow once the pet waits at the bowl.
std::string script() {
    return firstRunGateScript() +
           "at 26 tap right\nat 28.5 tap FoodB_2\nat 34 tap ActionButton\nat 42 quit\n";
}

// The sprite of the first object of that name.
std::string spriteOf(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["name"] == name) return o.value("sprite", "");
        if (std::string s = spriteOf(o["children"], name); !s.empty()) return s;
    }
    return {};
}

// The frame the pet's video surface shows.
int petFrame(const nlohmann::ordered_json& objects) {
    for (const auto& o : objects) {
        if (o["name"] == "Background_NOFF" && o.contains("videoFrame")) return o["videoFrame"];
        if (int f = petFrame(o["children"]); f >= 0) return f;
    }
    return -1;
}

TEST(CareRoutineRun, FoodThenTheBackArrowWaitsAtTheBowlThenIdlesAgain) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    run.preferences().setInt(keys::forBreed("apperalSetItemReturn1", breeds::borderCollie), 3);
    const auto home = run.runUntil(ScriptedRun::homeIdleAt - 0.1);
    ASSERT_EQ(home["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(home["objects"], "Hat 3")) << "the worn hat is on";
    EXPECT_TRUE(shownInDump(home["objects"], "ShopB"));

    const auto waiting = run.runUntil(33.5);
    const int frame = petFrame(waiting["objects"]);
    EXPECT_GE(frame, 3074);
    EXPECT_LE(frame, 3369);
    EXPECT_FALSE(shownInDump(waiting["objects"], "FoodB_2"));
    EXPECT_FALSE(shownInDump(waiting["objects"], "ShopB")) << "the home's buttons hide while the pet is busy";
    EXPECT_EQ(spriteOf(waiting["objects"], "ActionButton"), "goback");

    const auto back = run.runUntil(41.9);
    const int idle = petFrame(back["objects"]);
    EXPECT_GE(idle, 6);
    EXPECT_LE(idle, 626);
    EXPECT_TRUE(shownInDump(back["objects"], "ShopB")) << "the buttons are back";
    EXPECT_EQ(spriteOf(back["objects"], "ActionButton"), "actionbtn");
    EXPECT_TRUE(shownInDump(back["objects"], "Hat 3"));
}

} // namespace
} // namespace paw::test
