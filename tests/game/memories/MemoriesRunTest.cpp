#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr int kLevelSevenXp = 2000; // where level 7 starts
// Early in the morning, before any care routine is missed: the home opened again starts no accident.
constexpr std::int64_t kMorning = 1768453200000; // 2026-01-15 05:00 UTC

bool locked(const nlohmann::ordered_json& objects, int node) {
    const auto* found = shownObject(objects, "level" + std::to_string(node));
    return found && shownInDump((*found)["children"], "lock");
}

// Past the first-run gate: the menu's memories, a locked node, home again, two rooms to the right
// into the bedroom, its diploma button, a name and OK; then the diploma is shared.
std::string script() {
    return firstRunGateScript() + "at 26 tap trippleButton\nat 27 tap MemoriesBtnT\n"
                                  "at 31.5 tap level10\nat 32.5 tap ChangeSceneButton\n"
                                  "at 48 tap right\nat 49.5 tap right\nat 52 tap diplomaBtn\n"
                                  "at 53.5 text Ana\nat 54 key return\nat 54.5 tap OkName\n"
                                  "at 56 tap ShareBtn\n";
}

TEST(MemoriesRun, AReturningPlayerWalksTheMapAndNamesTheDiploma) {
    ScriptedRun run(script(), kMorning);
    run.pastTheTutorial();
    run.saveFile().saveInt("currentxpbordercolli", kLevelSevenXp);
    const auto map = run.runUntil(31.4);
    ASSERT_EQ(map["scene"], "Memories");
    for (int node = 1; node <= 19; ++node)
        EXPECT_EQ(locked(map["objects"], node), node > 6) << node;
    EXPECT_FALSE(shownInDump(map["objects"], "lockedNodeText"));
    // Opened from the menu, the map shows no window of its own until a node is tapped.
    for (const char* window : {"choicePopOut", "backMemPhoto", "Diary", "Facts"})
        EXPECT_FALSE(shownInDump(map["objects"], window)) << window << " open on arrival";

    const auto tapped = run.runUntil(32.4);
    EXPECT_EQ(shownText(tapped["objects"], "lockedNodeText"), "Reach a higher level to open this memory!");

    const auto home = run.runUntil(47.9);
    ASSERT_EQ(home["scene"], "MainActivity");
    const auto bedroom = run.runUntil(51.9);
    EXPECT_EQ(shownText(bedroom["objects"], "HouseText"), "Bedroom");
    const auto asked = run.runUntil(53.4);
    EXPECT_TRUE(shownInDump(asked["objects"], "WriteInputField_NOFF"));
    const auto named = run.runUntil(55.5);
    EXPECT_TRUE(shownInDump(named["objects"], "txtMain"));
    EXPECT_NE(shownText(named["objects"], "txtMain").find("Ana"), std::string::npos)
        << shownText(named["objects"], "txtMain");
    EXPECT_FALSE(shownInDump(named["objects"], "WriteInputField_NOFF"));
    EXPECT_TRUE(named["shared"].empty());

    const auto shared = run.runUntil(56.5);
    EXPECT_EQ(shared["shared"], nlohmann::ordered_json::array({"PawvilleDipl.png"}));
    EXPECT_TRUE(shownInDump(shared["objects"], "stamp")) << "the stamp is back";
}

} // namespace
} // namespace paw::test
