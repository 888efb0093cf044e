/*
 * Checks the numbered texts of LanguageClassExtra and LanguageChangeClass, mostly by how results
 * relate to one another: equal to a default, different from their neighbours, or carrying a blank
 * at the join. The fixture gives each test fresh text objects, and most loops run over the same
 * four language codes. The start word tests also use the static engine::Random, which they seed
 * themselves just before drawing, so their outcome does not hang on what ran earlier.
 */
#include "engine/math/Random.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view known[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct VehicleWalkArenaTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

TEST_F(VehicleWalkArenaTexts, TheMovieAndTutorialLinesOutsideTheirSetsSmile) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // Number 5 belongs to the set but its text is empty, which is a different answer from the
        // smile that numbers outside the set get.
        EXPECT_EQ(extra.movieSay(5, code), "");
        for (int other : {0, 10, -1})
            EXPECT_EQ(extra.movieSay(other, code), ":)") << other;
        for (int other : {8, -1, 100})
            EXPECT_EQ(extra.walkTutorialSay(other, code), ":)") << other;
        std::set<std::string_view> lines;
        // The valid numbers start at 0, so 8 is the first one outside. The set compares
        // characters, not pointers, so two equal lines would leave fewer than eight entries.
        for (int number = 0; number <= 7; ++number)
            lines.insert(extra.walkTutorialSay(number, code));
        EXPECT_EQ(lines.size(), 8u);
    }
}

TEST_F(VehicleWalkArenaTexts, VehiclesHaveOneNameEachAndTheFirstStandsForAnyOther) {
    std::set<std::string_view> names;
    for (int number = 1; number <= 5; ++number)
        names.insert(extra.VehicleNames(number));
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(extra.VehicleNames(4), "THE best BIKE 2000!");
    // Comparing with the result for 1, not with a literal, keeps this check valid when the first
    // vehicle is renamed.
    for (int other : {0, 6, -1})
        EXPECT_EQ(extra.VehicleNames(other), extra.VehicleNames(1)) << other;
}

TEST_F(VehicleWalkArenaTexts, NumberedCaptionsGiveTheirDefaults) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // Number 2 must differ from 1 here, because the loop below would also pass if the number
        // were ignored altogether.
        EXPECT_NE(change.UpgradeBuyTranslate(code, 2), change.UpgradeBuyTranslate(code, 1));
        std::set<std::string_view> states;
        for (int state = 1; state <= 4; ++state)
            states.insert(extra.serverUIhandlerStrings(code, state));
        EXPECT_EQ(states.size(), 4u);
        // The two functions fall back differently: UpgradeBuyTranslate to its first text,
        // serverUIhandlerStrings to state 2, in the middle of its range of 1 to 4.
        for (int other : {0, 5, -1}) {
            EXPECT_EQ(change.UpgradeBuyTranslate(code, other), change.UpgradeBuyTranslate(code, 1)) << other;
            EXPECT_EQ(extra.serverUIhandlerStrings(code, other), extra.serverUIhandlerStrings(code, 2))
                << other;
        }
    }
    EXPECT_EQ(extra.serverUIhandlerStrings("USA", 0), "Server Found :)");
}

TEST_F(VehicleWalkArenaTexts, WalkTextsKeepTheBlankWhereTheCallerJoins) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // These two texts stand before a value, so the blank is at their end. The two in the next
        // loop follow a value, so theirs is at the front.
        for (std::string_view ending : {extra.todaysWalked(code), extra.youCompletedRoutine(code)}) {
            // Stops the test before back(), which is undefined on an empty view.
            ASSERT_FALSE(ending.empty());
            EXPECT_EQ(ending.back(), ' ') << ending;
        }
        for (std::string_view start :
             {extra.caloriesTranslate(code), extra.translateClickyPocketMode(code)}) {
            ASSERT_FALSE(start.empty());
            EXPECT_EQ(start.front(), ' ') << start;
        }
    }
}

TEST_F(VehicleWalkArenaTexts, TheStartWordComesFromOneDrawAndTheFirstWordHasTwoNumbers) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        std::map<int, std::set<std::string_view>> wordsByDraw;
        // Enough seeds to meet each possible draw; the size check after the loop fails if one was
        // missed.
        for (std::uint64_t seed = 1; seed <= 64; ++seed) {
            engine::Random::seed(seed);
            const int drawn = engine::Random::range(0, 5);
            // Records what the generator yields after a single draw. The same seed is then
            // replayed through randomStartWord, and the next value matches this one if the call
            // used up exactly one draw.
            const int afterOneDraw = engine::Random::range(0, 1 << 30);
            engine::Random::seed(seed);
            wordsByDraw[drawn].insert(extra.randomStartWord(code));
            EXPECT_EQ(engine::Random::range(0, 1 << 30), afterOneDraw) << seed;
        }
        // The upper bound of range is exclusive, so the keys are 0 to 4. Stopping here also
        // matters because operator[] below would insert an empty set for a missing key.
        ASSERT_EQ(wordsByDraw.size(), 5u);
        std::set<std::string_view> words;
        for (const auto& [drawn, picked] : wordsByDraw) {
            // One word per draw, whatever the seed was, shows that the draw alone picks the word.
            EXPECT_EQ(picked.size(), 1u) << drawn;
            words.insert(picked.begin(), picked.end());
        }
        // Five draws share four words, since draw 4 gives the same word as draw 0.
        EXPECT_EQ(words.size(), 4u);
        EXPECT_EQ(wordsByDraw[4], wordsByDraw[0]);
    }
    // Returns the lowest seed whose first draw is the given value. The value must lie in 0 to 4,
    // otherwise the loop never ends. The search has already used that draw, so callers have to
    // seed again with the result.
    const auto seedDrawing = [](int value) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(0, 5) == value) return seed;
        }
    };
    engine::Random::seed(seedDrawing(4));
    EXPECT_EQ(extra.randomStartWord("USA"), "Become a big boi!");
    engine::Random::seed(seedDrawing(3));
    EXPECT_EQ(extra.randomStartWord("USA"), "Eat the whole cake ;)");
}

// An unknown code gets an empty word but still moves the generator on by one draw, so the random
// sequence that follows does not depend on the language.
TEST_F(VehicleWalkArenaTexts, TheStartWordIsDrawnEvenForACodeWithoutWords) {
    engine::Random::seed(3);
    engine::Random::range(0, 5);
    const int next = engine::Random::range(0, 1 << 30);
    engine::Random::seed(3);
    EXPECT_EQ(extra.randomStartWord("ITALY"), "");
    EXPECT_EQ(engine::Random::range(0, 1 << 30), next);
}

} // namespace
} // namespace paw::test
