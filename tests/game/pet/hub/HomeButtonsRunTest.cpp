#include "app/HeadlessRunner.hpp"
#include "app/Script.hpp"
#include "app/StateDump.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

namespace paw::test {
namespace {

// Whether the object of that name is shown, its parents too, in a dump of the scene.
bool shownInDump(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name || shownInDump(o["children"], name)) return true;
    }
    return false;
}

// The first-run gate (age 6, terms accepted), then the living room's menu and its locked parrot.
std::string script() {
    std::string s;
    for (int i = 0; i < 13; ++i)
        s += fmt::format("at {:.1f} tap ArrowLeft\n", 10 + 0.1 * i);
    return s + "at 12 tap ButtonSet\nat 15 tap AcceptButton\n"
               "at 20 tap ActionButton\nat 21 tap parrotGameB_7\nat 22 tap ActionButton\nat 23 quit\n";
}

TEST(HomeButtonsRun, TheActionButtonOpensTheLivingRoomMenuAndTheParrotIsLocked) {
    TempFolder temp;
    app::RunOptions options;
    options.headless = true;
    options.dataDir = temp.path();
    options.seed = 1;
    const app::Script parsed = app::parseScript(script());
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    app::HeadlessRunner runner(options, parsed);
    auto runUntil = [&](double seconds) {
        while (runner.elapsed() < seconds)
            runner.frame();
        return app::dumpState(runner.game().world());
    };
    const auto beforeMenu = runUntil(19.9);
    ASSERT_EQ(beforeMenu["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(beforeMenu["objects"], "ActionButton"));
    EXPECT_FALSE(shownInDump(beforeMenu["objects"], "parrotGameB_7"));

    const auto open = runUntil(20.5);
    for (const char* button : {"secretsShowBtn", "FortuneB_5", "parrotGameB_7", "BoneB_4", "CatB_4",
                               "WriteTalkB", "achivementsBtn"})
        EXPECT_TRUE(shownInDump(open["objects"], button)) << button;
    EXPECT_FALSE(shownInDump(open["objects"], "FoodB_2")) << "the kitchen's stay hidden";

    const auto locked = runUntil(21.5);
    EXPECT_TRUE(shownInDump(locked["objects"], "LockedFeature_NOFF"));

    const auto closing = runUntil(22.1);
    EXPECT_TRUE(shownInDump(closing["objects"], "parrotGameB_7")) << "shown while the menu closes";
    const auto closed = runUntil(22.6);
    EXPECT_FALSE(shownInDump(closed["objects"], "parrotGameB_7")) << "hidden after the closing length";
    EXPECT_FALSE(shownInDump(closed["objects"], "secretsShowBtn"));
}

} // namespace
} // namespace paw::test
