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

// The text of the first shown object of that name in a dump of the scene.
std::string shownText(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name && o.contains("text")) return o["text"];
        if (std::string text = shownText(o["children"], name); !text.empty()) return text;
    }
    return {};
}

// Past the first-run gate (age 6, terms accepted), then six presses of the right arrow.
std::string script() {
    std::string s;
    for (int i = 0; i < 13; ++i)
        s += fmt::format("at {:.1f} tap ArrowLeft\n", 10 + 0.1 * i);
    s += "at 12 tap ButtonSet\nat 15 tap AcceptButton\n";
    for (int i = 0; i < 6; ++i)
        s += fmt::format("at {:.1f} tap right\n", 20 + 1.5 * i);
    return s + "at 30 quit\n";
}

TEST(RoomWalkRun, SixRightArrowsWalkIntoTheGarden) {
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
    const auto home = runUntil(19.9);
    ASSERT_EQ(home["scene"], "MainActivity");
    EXPECT_EQ(shownText(home["objects"], "HouseText"), "Living Room");
    const auto kitchen = runUntil(21.4);
    EXPECT_EQ(shownText(kitchen["objects"], "HouseText"), "Kitchen");
    EXPECT_TRUE(shownInDump(kitchen["objects"], "FoodB_2")) << "the kitchen's menu opens by itself";
    EXPECT_EQ(shownText(runUntil(29.9)["objects"], "HouseText"), "Garden");
}

} // namespace
} // namespace paw::test
