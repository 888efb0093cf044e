#include "tests/support/CapturedLog.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kClock = 1'798'444'800'000; // 2026-12-28T08:00:00Z
// Half a minute at home: past the moment the stock was saved over the damaged row before.
constexpr double kPlayed = ScriptedRun::homeIdleAt + 30;

platform::SaveDatabase& databaseOf(ScriptedRun& run) {
    return *run.runner().game().device().database;
}

Bytes storedBytes(platform::SaveDatabase& db, const std::string& table, const std::string& key) {
    auto q = db.query("SELECT value FROM " + table + " WHERE key = ?1");
    q.bind(1, key);
    if (!q.next()) return {};
    const auto bytes = q.columnBlob(0);
    return {bytes.begin(), bytes.end()};
}

// A returning player's home after a while, on a save that `plant` prepared before the first frame.
void play(ScriptedRun& run, const std::function<void(ScriptedRun&)>& plant) {
    run.pastTheTutorial();
    plant(run);
    EXPECT_FALSE(shownText(run.runUntil(kPlayed)["objects"], "HouseText").empty()) << "at home";
}

ScriptedRun atHome() {
    return ScriptedRun(firstRunGateScript() + "at " + std::to_string(kPlayed + 5) + " quit\n", kClock);
}
} // namespace

// A damaged row of the save is not taken for the player's: the game goes on as if the row were not
// there, says which row it was, and keeps the row's old bytes beside the save.
TEST(DamagedSaveRun, ADamagedRowStartsTheGameFromTheDefaultAndKeepsItsBytes) {
    const std::string rpgKey = keys::forBreed(keys::rpgStatsOfPet, breeds::borderCollie);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string key;
        std::function<void(ScriptedRun&)> plant;
        std::function<std::string()> live; // what the game holds of that row, printed
        std::string logged;
    };
    const Case cases[] = {
        {std::string(keys::itemStock),
         [](ScriptedRun& run) {
             auto q = databaseOf(run).query("INSERT OR REPLACE INTO save_file VALUES ('itemStock', ?1, ?2)");
             q.bind(1, static_cast<std::int64_t>(platform::SaveType::IntIntMap))
                 .bindBlob(2, Bytes{0x01, 0x05, 0x00, 0x00, 0x00, 0x2a});
             ASSERT_TRUE(q.run());
         },
         [] {
             std::string s;
             for (const auto& [item, count] : *ReturnInfo::itemsDictionary)
                 s += std::to_string(item) + ":" + std::to_string(count) + " ";
             return s;
         },
         "SaveFile.loadIntIntMap: key 'itemStock': its bytes are kept in table 'damaged_rows'"},
        {rpgKey,
         [&](ScriptedRun& run) {
             ASSERT_TRUE(run.saveFile().saveIntFloatMap(rpgKey, {{1, nan}, {2, 80}, {3, 16}, {4, 120}, {5, 100}}));
         },
         [] {
             std::string s;
             for (const auto& [stat, value] : BetweenScenesSave::Instance()->rpgStats)
                 s += std::to_string(stat) + ":" + std::to_string(value) + " ";
             return s;
         },
         "key '" + rpgKey + "': the stored int->float map does not decode (a number that is not finite)"},
    };
    // One game at a time: each replaces the running device.
    std::vector<std::string> fromNothing;
    {
        ScriptedRun untouched = atHome();
        play(untouched, [](ScriptedRun&) {});
        for (const Case& c : cases)
            fromNothing.push_back(c.live());
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        ScriptedRun damaged = atHome();
        Bytes planted;
        CapturedLog log;
        play(damaged, [&](ScriptedRun& run) {
            c.plant(run);
            planted = storedBytes(databaseOf(run), "save_file", c.key);
        });
        ASSERT_FALSE(planted.empty());
        EXPECT_EQ(c.live(), fromNothing[i]) << "the game holds what it holds with no such row";
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_EQ(storedBytes(databaseOf(damaged), "damaged_rows", c.key), planted);
    }
}

} // namespace paw::test
