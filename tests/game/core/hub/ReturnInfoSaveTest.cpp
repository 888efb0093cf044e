/*
 * Checks the hub's typed save accessors, its saturating counter, the XP level table and the enum
 * conversions. The hub and SaveToEncy read and write the same file but answer differently for a
 * missing key, so callers cannot swap one for the other. The tests of levels and enums need no
 * running game.
 */
#include "tests/game/core/hub/HubFixture.hpp"
#include "tests/support/CapturedLog.hpp"

#include "game/core/hub/SaveToEncy.hpp"

#include <limits>

namespace paw::test {
namespace {

TEST_F(HubFixture, MissingKeysReadAsEachAccessorPromises) {
    ReturnInfo& hub = startGame();
    // The hub ignores the 16 and gives 0 for a missing key, whereas SaveToEncy hands back the
    // default it was passed.
    EXPECT_EQ(hub.E3getInt("missing", 16), 0);
    EXPECT_EQ(SaveToEncy::getInt("missing", 16), 16);
    // A missing long reads as 12, so a caller cannot tell it from a saved 12 without asking
    // whether the key exists.
    EXPECT_EQ(hub.E3getLong("missing"), 12);
    EXPECT_EQ(hub.E3getFloatArray("missing"), ReturnInfo::FloatArray{0.0f});
    EXPECT_EQ(hub.E3getString("missing"), "");
    EXPECT_EQ(hub.E3getFloat("missing"), 0.0f);
    EXPECT_TRUE(hub.E3getSimpleList("missing").empty());
    EXPECT_EQ(SaveToEncy::getString("missing", "fallback"), "fallback");
    EXPECT_EQ(SaveToEncy::getFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(save().exists("missing")) << "a read must not write";
}

TEST_F(HubFixture, TheHubAndSaveToEncyShareOneFile) {
    ReturnInfo& hub = startGame();
    SaveToEncy::saveInt("matchLevel", 7);
    hub.E3saveString("matchName", "blue");
    hub.E3saveLong("stamp", 1768478400123);
    SaveToEncy::saveFloat("ratio", 0.75f);

    EXPECT_EQ(hub.E3getInt("matchLevel", 16), 7);
    EXPECT_EQ(SaveToEncy::getString("matchName", ""), "blue");
    EXPECT_EQ(hub.E3getLong("stamp"), 1768478400123);
    EXPECT_EQ(hub.E3getFloat("ratio"), 0.75f);
}

TEST_F(HubFixture, E3getIntHandsItsDefaultOnlyToAKeyOfAnotherType) {
    ReturnInfo& hub = startGame();
    save().saveString("typedAsText", "x");
    // The log has to be captured before the read, because the message that names the key is
    // written during it.
    CapturedLog log;
    EXPECT_EQ(hub.E3getInt("typedAsText", 16), 16);
    EXPECT_TRUE(log.contains("typedAsText"));
}

// A missing count starts from 0, so the saved values go 0 + 5 = 5 and then 5 - 2 = 3.
TEST_F(HubFixture, IterateAndSaveIntAddsToTheSavedCount) {
    ReturnInfo& hub = startGame();
    hub.iterateAndSaveInt("walks", 5);
    EXPECT_EQ(save().loadInt("walks"), 5);
    hub.iterateAndSaveInt("walks", -2);
    EXPECT_EQ(save().loadInt("walks"), 3);
}

// Adding 5 to one below the maximum would overflow an int, which is undefined in C++, so the count
// has to stop at the limit.
TEST_F(HubFixture, IterateAndSaveIntStopsAtTheLimitsOfADamagedCount) {
    ReturnInfo& hub = startGame();
    save().saveInt("high", std::numeric_limits<int>::max() - 1);
    save().saveInt("low", std::numeric_limits<int>::min() + 1);
    hub.iterateAndSaveInt("high", 5);
    hub.iterateAndSaveInt("low", -5);
    EXPECT_EQ(save().loadInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(save().loadInt("low"), std::numeric_limits<int>::min());
}

TEST(ReturnInfoLevels, TheLevelTableAtItsBoundaries) {
    ReturnInfo hub;
    struct Row {
        int xp;
        int level;
    };
    // A threshold belongs to the higher level: 249 XP is level 1 and 250 is level 2. From level 20
    // at 33750 the next steps are 5500 apart, at 39250 and 44750. Negative XP still gives level 1.
    for (Row row : {Row{-10, 1}, Row{0, 1}, Row{249, 1}, Row{250, 2}, Row{4250, 11}, Row{33749, 19},
                    Row{33750, 20}, Row{39249, 20}, Row{39250, 21}, Row{44750, 22}})
        EXPECT_EQ(hub.getcurrentlevel(row.xp), row.level) << row.xp << " XP";
}

TEST(ReturnInfoEnums, ConvertIntToEnumKnowsOnlyTheDefinedNumbers) {
    using petStats = ReturnInfo::petStats;
    EXPECT_EQ(ReturnInfo::ConvertIntToEnum<petStats>(4), petStats::Fun);
    // Negative numbers can be valid, so a conversion must not reject them by sign.
    EXPECT_EQ(ReturnInfo::ConvertIntToEnum<ReturnInfo::stastDecrements>(-5),
              ReturnInfo::stastDecrements::walkReal_Energy);
    EXPECT_EQ(ReturnInfo::ConvertEnumToInt(ReturnInfo::petBreeds::ShibaInu), 2);

    CapturedLog log;
    // An undefined number gives NoFunction and a log message, so the caller gets a usable value
    // back.
    EXPECT_EQ(ReturnInfo::ConvertIntToEnum<petStats>(9), petStats::NoFunction);
    EXPECT_TRUE(log.contains("ReturnInfo.ConvertIntToEnum: The value is not valid for the given enum type"));
}

} // namespace
} // namespace paw::test
