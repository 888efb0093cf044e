// The first day saves each of the player's actions in one commit: fewer commits than presses, and
// the same save at its end as when every save was a commit of its own.
#include "tests/game/guide/FirstDayScript.hpp"

#include "app/Script.hpp"
#include "engine/objects/ActionScope.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveDatabase.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace paw::test {
namespace {

struct DayEnd {
    std::uint64_t commits = 0;
    std::map<std::string, std::string> rows; // table/key: type and value bytes
};

DayEnd playTheDay(bool batched) {
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
    // Without the device's hook every save is its own commit, as before the actions were batched.
    if (!batched) engine::ActionScope::install(nullptr);
    platform::SaveDatabase& db = *run.runner().game().device().database;
    const std::uint64_t before = db.commits();
    run.runUntil(firstDayEnds);
    DayEnd end{db.commits() - before, {}};
    for (const char* table : {"save_file", "preferences"}) {
        auto q = db.query(std::string("SELECT key, type, hex(value) FROM ") + table);
        while (q.next())
            end.rows[std::string(table) + "/" + std::string(q.columnText(0))] =
                std::to_string(q.columnInt64(1)) + ":" + std::string(q.columnText(2));
        EXPECT_FALSE(q.failed()) << q.error();
    }
    return end;
}

int presses(const app::Script& script) {
    using Kind = app::ScriptAction::Kind;
    int n = 0;
    for (const app::ScriptAction& a : script.actions)
        n += a.kind == Kind::Tap || a.kind == Kind::Drag || a.kind == Kind::Hold || a.kind == Kind::Key ||
             a.kind == Kind::Text;
    return n;
}

TEST(FirstDaySaves, EachActionIsOneCommitAndTheDayEndsWithTheSameSave) {
    const int pressCount = presses(app::parseScript(firstDayScript()));
    ASSERT_GT(pressCount, 50);
    const DayEnd oneByOne = playTheDay(false);
    const DayEnd batched = playTheDay(true);
    RecordProperty("commitsOneByOne", std::to_string(oneByOne.commits));
    RecordProperty("commitsBatched", std::to_string(batched.commits));
    RecordProperty("presses", std::to_string(pressCount));
    // A landing coin saves nothing and an action's preferences share its commit: at most four
    // commits for five presses. Most of those left are presses that light a tutorial star, whose
    // coins are saved with the press; the rest are the game's own timed saves.
    EXPECT_LT(batched.commits * 5, static_cast<std::uint64_t>(pressCount) * 4)
        << batched.commits << " commits for " << pressCount << " presses (" << oneByOne.commits
        << " one by one)";
    EXPECT_EQ(batched.rows, oneByOne.rows);
}

} // namespace
} // namespace paw::test
