/*
 * Checks which rewards the crane draws and in what order, by calling its draw and spawn methods
 * directly with the belt stopped. Some tests compare the crane's own counters before and after a
 * draw to tell why a value was allowed. Others read the newest child of the spawn holder to see
 * what was made. The random draws come from the seed set by the fixture, so the long loops repeat
 * the same sequence on every run.
 */
#include "tests/game/minigames/crane/CraneFixture.hpp"

#include <set>

namespace paw::test {
namespace {

struct CraneDraw : CraneFixture {
    // Both ends of each pair belong to the range, so 45 counts as food or drink and 46 does not.
    static bool isFoodOrDrink(int id) {
        for (auto [a, b] : {std::pair{40, 45}, {60, 66}, {80, 86}, {100, 104}, {120, 124}})
            if (id >= a && id <= b) return true;
        return false;
    }
    // Blankets and the garden come only from rare values; a mask also from the start of its range.
    static bool isRare(int id) {
        for (auto [a, b] : {std::pair{20, 25}, {300, 311}, {400, 411}, {500, 503}})
            if (id >= a && id <= b) return true;
        return false;
    }
    // Lists the spawns in child order, so back() is the newest one. An entry is null where a child
    // carries no crateFab, and the pointers must not be kept after the spawns are destroyed.
    std::vector<crateFab*> spawns() {
        std::vector<crateFab*> out;
        engine::Transform& parent = crane().spawnItems->transform();
        for (size_t i = 0; i < parent.childCount(); ++i)
            out.push_back(parent.getChild(i)->gameObject().getComponent<crateFab>());
        return out;
    }
};

TEST_F(CraneDraw, TheRangesWidenWithTheComplexity) {
    using Bounds = std::vector<std::pair<int, int>>;
    struct Case {
        int complexity;
        Bounds ranges;
    };
    // Each range starts one past the end of the one before. From complexity 1 to 10 the first
    // shrinks from 50 values to 41, the next two grow from 12 to 14 and the following four from 8
    // to 9, while the last three stay 3 wide.
    for (const Case& c : {Case{1,
                               {{0, 49},
                                {50, 61},
                                {62, 73},
                                {74, 81},
                                {82, 89},
                                {90, 97},
                                {98, 105},
                                {106, 108},
                                {109, 111},
                                {112, 114}}},
                          Case{10,
                               {{0, 40},
                                {41, 54},
                                {55, 68},
                                {69, 77},
                                {78, 86},
                                {87, 95},
                                {96, 104},
                                {105, 107},
                                {108, 110},
                                {111, 113}}}}) {
        SCOPED_TRACE(c.complexity);
        const auto r = boxBuilderGame::rewardRanges(c.complexity);
        Bounds got;
        for (int i = 0; i < boxBuilderGame::RewardRanges::count; ++i)
            got.emplace_back(r.start[i], r.end[i]);
        EXPECT_EQ(got, c.ranges);
    }
}

// Food and drinks past the third draw outside the crates come only from the end of a run of crates
// or from a rare value drawn again; a rare value stands at its fifteenth time; a few items never come.
TEST_F(CraneDraw, AThousandHomeDrawsKeepTheCorrections) {
    quietBelt();
    boxBuilderGame& c = crane();
    std::set<int> seen;
    int rareStood = 0;
    for (int i = 0; i < 3000; ++i) {
        // The counters are copied before the draw because rewardGiveLogic changes them, and the
        // checks below need both values.
        const int outside = c.otherThanCoinsGeneratedThisTimes, run = c.cratesInArow,
                  rare = c.itemGeneratedThisTimes;
        const int got = c.rewardGiveLogic();
        seen.insert(got);
        const bool runEnded = run > 0 && c.cratesInArow == 0;
        // A counter one higher than before means that a rare value came up and was replaced by
        // another draw.
        const bool redrawn = c.itemGeneratedThisTimes == rare + 1;
        if (outside >= 2 && isFoodOrDrink(got)) {
            EXPECT_TRUE(runEnded || redrawn) << "draw " << i << " gave " << got;
        }
        if (isRare(got)) {
            // Fourteen earlier rare values have been turned away at this point, so this is the
            // fifteenth, and the count starts again from 0.
            EXPECT_EQ(rare, 14) << "draw " << i << " gave " << got;
            EXPECT_EQ(c.itemGeneratedThisTimes, 0);
            ++rareStood;
        }
    }
    // Without a rare value in the run, the checks inside the loop would have passed without
    // testing anything.
    EXPECT_GT(rareStood, 0);
    for (int never : {124, 20, 411}) // mask 1 is never given either: the mask pick starts at 2
        EXPECT_FALSE(seen.contains(never)) << never;
}

TEST_F(CraneDraw, TheCupGamesCraneSpawnsOnlyCoinCratesOfTwoToNine) {
    quietBelt();
    crane().setGameParameters(boxBuilderGame::cupgame, 3, 1, nullptr);
    std::set<int> amounts;
    for (int i = 0; i < 150; ++i) {
        crane().spawnItem();
        crateFab* spawn = spawns().back();
        ASSERT_TRUE(spawn);
        EXPECT_FALSE(spawn->isXpGet());
        EXPECT_LE(spawn->getCrateID(), 1) << "a crate, not an item";
        amounts.insert(spawn->getQuantity());
        // Clears the holder after every 30 spawns, and the frame lets the removal take effect
        // before the next spawn is read.
        if (i % 30 == 29) {
            crane().destroyTheseSpawns();
            game.frame();
        }
    }
    // Equality asks for two things: no amount outside 2 to 9, and each of the eight amounts seen
    // at least once in 150 spawns.
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CraneDraw, HomeCratesGoCoinCoinXp) {
    quietBelt();
    std::string order;
    // Items may come between the crates and are skipped, so up to 60 spawns are allowed for
    // collecting nine crates.
    for (int i = 0; i < 60 && order.size() < 9; ++i) {
        crane().spawnItem();
        crateFab* spawn = spawns().back();
        if (spawn->getCrateID() <= 1) order += spawn->isXpGet() ? 'X' : 'C';
    }
    EXPECT_EQ(order, "CCXCCXCCX");
}

TEST_F(CraneDraw, OwnedMasksGiveSprayCansAndOwnedBlanketsToothbrushes) {
    struct Case {
        std::vector<int> owned;
        // A pointer to the pick method lets masks and blankets share one loop.
        int (boxBuilderGame::*pick)();
        int first, last; // the pick, inclusive
    };
    const Case cases[] = {
        {{}, &boxBuilderGame::giveMaskReward, 2, 2},
        {{2, 3}, &boxBuilderGame::giveMaskReward, 4, 4},
        {{2, 3, 4, 5, 6}, &boxBuilderGame::giveMaskReward, 180, 185},
        {{21}, &boxBuilderGame::giveBlankedReward, 22, 22},
        {{21, 22, 23, 24, 25}, &boxBuilderGame::giveBlankedReward, 160, 165},
    };
    for (const Case& c : cases) {
        // Stock carries over between cases. Passing the negative of the current count empties it:
        // with 1 owned, -1 leaves 0.
        for (int item : {2, 3, 4, 5, 6, 21, 22, 23, 24, 25})
            ReturnInfo::itemStockSetStatic(item, -ReturnInfo::itemStockGetStatic(item));
        for (int item : c.owned)
            ReturnInfo::itemStockSetStatic(item, 1);
        for (int i = 0; i < 10; ++i) {
            const int got = (crane().*c.pick)();
            EXPECT_GE(got, c.first);
            EXPECT_LE(got, c.last);
            // The pick also sets scaleItem, which has to match the item it returned.
            EXPECT_EQ(crane().scaleItem, boxBuilderGame::getItemSize(got));
        }
    }
}

} // namespace
} // namespace paw::test
