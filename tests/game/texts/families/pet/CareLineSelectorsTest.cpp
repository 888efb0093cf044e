/*
 * Checks how the pet's line getters pick a text from their selectors: a number, a key, a breed, a
 * flag and the language. Three outcomes are kept apart: a line of its own, a fallback line shared
 * by unlisted values, and the smile for a selector outside the getter's set. The tests gather
 * results in sets and compare sizes, so two selectors that wrongly share a text show up as a
 * missing element. Getters whose line hangs on a random draw get a seedForDraw() call right before
 * them, as each call uses up the draw.
 */
#include "tests/game/texts/SeededDraws.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

constexpr std::string_view bc = "bordercolli";
constexpr std::string_view shiba = "shibainu";
constexpr std::string_view codes[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

// A struct, so its members are public and the functions in breedLines can reach both tables
// through a reference to the running test.
struct CareLineSelectors : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// Event 22 is the failed event, and its line doubles as the fallback for unlisted numbers. Note
// the gaps at 9 and 10 in the middle of the range.
TEST_F(CareLineSelectors, ARandomEventWithoutALineOfItsOwnGetsTheFailedEventsLine) {
    EXPECT_EQ(change.dogSayRandomEvents(22, "USA"), "Oh well...Next time we will figure it out :(");
    for (std::string_view code : codes) {
        const std::string_view failed = change.dogSayRandomEvents(22, code);
        std::set<std::string_view> own{failed};
        for (int event : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
            own.insert(change.dogSayRandomEvents(event, code));
        // The failed line and the ten listed events: 1 + 10 = 11 different texts. An event that
        // slipped into the fallback would bring the size down to 10.
        EXPECT_EQ(own.size(), 11u) << code;
        // The limits of int are here because a getter that used the event as an index, or did sums
        // with it, would break on them first.
        for (int event : {0, -1, 9, 10, 13, 21, 23, 69, INT_MIN, INT_MAX})
            EXPECT_EQ(change.dogSayRandomEvents(event, code), failed) << code << " " << event;
    }
}

// Items 1, 2 and 11 have lines of their own. Item 3 gets the default text, so it cannot be told
// from an unlisted number such as 4 or 69.
TEST_F(CareLineSelectors, AGardenItemOtherThanAFlowerAButterflyOrAFriendIsAPickedFlower) {
    EXPECT_EQ(extra.newGardenItem("USA", 3), "I love watching our garden grow and grow!");
    for (std::string_view code : codes) {
        const std::string_view picked = extra.newGardenItem(code, 3);
        const std::set<std::string_view> own{picked, extra.newGardenItem(code, 1),
                                             extra.newGardenItem(code, 2), extra.newGardenItem(code, 11)};
        EXPECT_EQ(own.size(), 4u) << code;
        for (int item : {0, -2, 4, 10, 12, 69, INT_MAX})
            EXPECT_EQ(extra.newGardenItem(code, item), picked) << code << " " << item;
    }
}

// The selector is an integer, but it works as a test for 1: 2 stands for the empty line here, and
// 0, -1 or 3 give exactly the same one.
TEST_F(CareLineSelectors, TheKitchenStartsOnlyOnOneAndEveryOtherValueIsTheEmptyBagOrJug) {
    using Kitchen =
        std::string_view (PetCareLinesExtra::*)(std::string_view, std::string_view, std::int32_t) const;
    // The pointers name members of PetCareLinesExtra and are called on a LanguageClassExtra, which
    // works because that class derives from it. Both getters need this exact signature, const
    // included.
    for (Kitchen say : {&PetCareLinesExtra::kitchenFoodSay, &PetCareLinesExtra::kitchenDrinkSay})
        for (std::string_view code : codes)
            for (std::string_view breed : {bc, shiba}) {
                const std::string_view begins = (extra.*say)(code, breed, 1);
                const std::string_view empty = (extra.*say)(code, breed, 2);
                EXPECT_NE(begins, empty) << code << " " << breed;
                for (int startOrWhine : {0, -1, 3, INT_MIN, INT_MAX})
                    EXPECT_EQ((extra.*say)(code, breed, startOrWhine), empty) << code << " " << breed;
            }
    EXPECT_EQ(extra.kitchenFoodSay("USA", shiba, 0), "Empty bag! What a disappointment!");
    EXPECT_NE(extra.kitchenFoodSay("MEXICO", bc, 1), extra.kitchenDrinkSay("MEXICO", bc, 1));
}

// A breed's line for every getter that has one line per breed.
const std::vector<std::pair<std::string, std::function<std::string_view(const CareLineSelectors&,
                                                                        std::string_view, std::string_view)>>>
    breedLines{
        {"watergameinstruct", [](const auto& t, auto c, auto b) { return t.change.watergameinstruct(c, b); }},
        {"showergameinstruct",
         [](const auto& t, auto c, auto b) { return t.change.showergameinstruct(c, b); }},
        {"fleehelp", [](const auto& t, auto c, auto b) { return t.change.fleehelp(c, b); }},
        {"fleegamemoresay", [](const auto& t, auto c, auto b) { return t.change.fleegamemoresay(c, b); }},
        {"tickgameinstruct", [](const auto& t, auto c, auto b) { return t.change.tickgameinstruct(c, b); }},
        {"dogsaytickgame stillmore",
         [](const auto& t, auto c, auto b) { return t.change.dogsaytickgame(c, b, "stillmore"); }},
        {"dogsaytickgame foundall",
         [](const auto& t, auto c, auto b) { return t.change.dogsaytickgame(c, b, "foundall"); }},
        {"dogsaytickgame pullmore",
         [](const auto& t, auto c, auto b) { return t.change.dogsaytickgame(c, b, "pullmore"); }},
        {"dogsaytickgame end",
         [](const auto& t, auto c, auto b) { return t.change.dogsaytickgame(c, b, "end"); }},
        {"toothbrushsaystill toothmore",
         [](const auto& t, auto c, auto b) { return t.change.toothbrushsaystill(c, b, "toothmore"); }},
        {"cattoysay 1", [](const auto& t, auto c, auto b) { return t.change.cattoysay(c, b, 1); }},
        {"cattoysay 3", [](const auto& t, auto c, auto b) { return t.change.cattoysay(c, b, 3); }},
        {"cattoysay 4", [](const auto& t, auto c, auto b) { return t.change.cattoysay(c, b, 4); }},
        {"firsttimesay thank",
         [](const auto& t, auto c, auto b) { return t.change.firsttimesay("thank", c, b); }},
        {"kitchenFoodSay", [](const auto& t, auto c, auto b) { return t.extra.kitchenFoodSay(c, b, 1); }},
        {"kitchenDrinkSay", [](const auto& t, auto c, auto b) { return t.extra.kitchenDrinkSay(c, b, 5); }},
        {"onNewLevelPetSay", [](const auto& t, auto c, auto b) { return t.extra.onNewLevelPetSay(c, b); }},
        {"poopups", [](const auto& t, auto c, auto b) { return t.extra.poopups(c, b); }},
        {"pleasecleanit", [](const auto& t, auto c, auto b) { return t.extra.pleasecleanit(c, b); }},
        {"thankyoupoop", [](const auto& t, auto c, auto b) { return t.extra.thankyoupoop(c, b); }},
        {"donottakeapicture", [](const auto& t, auto c, auto b) { return t.extra.donottakeapicture(c, b); }},
    };

// One pass over breedLines for both rules. The breed is compared exactly: a capital letter or a
// trailing blank makes it unknown, and the getter then smiles instead of falling back to one of
// the two breeds.
TEST_F(CareLineSelectors, EachBreedSpeaksItsOwnLineAndAnyOtherBreedSmiles) {
    for (const auto& [name, say] : breedLines)
        for (std::string_view code : codes) {
            EXPECT_NE(say(*this, code, bc), say(*this, code, shiba)) << name << " " << code;
            for (std::string_view other : {"poodle", "", "Shibainu", "bordercolli "})
                EXPECT_EQ(say(*this, code, other), ":)") << name << " " << code << " '" << other << "'";
        }
}

// The reverse of the test above: selectors for which the breed makes no difference, so that a text
// edited for one breed alone is noticed.
TEST_F(CareLineSelectors, SomeLinesAreTheSameForBothBreeds) {
    for (std::string_view code : codes) {
        EXPECT_EQ(change.cattoysay(code, bc, 2), change.cattoysay(code, shiba, 2)) << code;
        for (std::string_view key : {"hope", "interact", "talk", "daily", "level", "picture", "button",
                                     "adopt", "tts", "explore", "end"}) {
            EXPECT_EQ(change.firsttimesay(key, code, bc), change.firsttimesay(key, code, shiba))
                << code << " " << key;
            // Equality alone would also hold if both breeds got the smile for an unknown key, so
            // this shows that the key has a line.
            EXPECT_NE(change.firsttimesay(key, code, bc), ":)") << code << " " << key;
        }
        for (int tip : {1, 2, 5, 7})
            EXPECT_EQ(change.ideadoggo(code, tip, bc), change.ideadoggo(code, tip, shiba))
                << code << " " << tip;
        // Different at the same number does not mean a text found nowhere else: tip 8 of the first
        // breed is tip 4 of the second, as the last check shows.
        for (int tip : {3, 4, 6, 8})
            EXPECT_NE(change.ideadoggo(code, tip, bc), change.ideadoggo(code, tip, shiba))
                << code << " " << tip;
    }
    // The first breed's last tip is the sum the second breed tells fourth.
    EXPECT_EQ(change.ideadoggo("FRANCE", 8, bc), change.ideadoggo("FRANCE", 4, shiba));
}

// Tips break the rule of the other breed getters: an unknown breed, even an empty one, gets the
// second breed's tip and not the smile. Only the tip number can lead to the smile here.
TEST_F(CareLineSelectors, EveryBreedButTheFirstGetsTheSecondBreedsTips) {
    for (std::string_view code : codes)
        for (int tip = 1; tip <= 8; ++tip)
            for (std::string_view other : {"poodle", ""})
                EXPECT_EQ(change.ideadoggo(code, tip, other), change.ideadoggo(code, tip, shiba))
                    << code << " " << tip << " '" << other << "'";
}

TEST_F(CareLineSelectors, TheCatToySceneHasFourDifferentLinesInOrder) {
    EXPECT_EQ(change.cattoysay("USA", bc, 1), "Holy ####... ");
    EXPECT_EQ(change.cattoysay("USA", shiba, 4), "Yes, I will play with this cutie! Goodbye, see you soon!");
    for (std::string_view code : codes)
        for (std::string_view breed : {bc, shiba}) {
            std::set<std::string_view> scene;
            for (int line = 1; line <= 4; ++line)
                scene.insert(change.cattoysay(code, breed, line));
            EXPECT_EQ(scene.size(), 4u) << code << " " << breed;
        }
}

// The getter takes no breed at all, just the flag, and both values need a text of their own in
// each language.
TEST_F(CareLineSelectors, TheBoneLineDependsOnlyOnWhetherThePetHasItsBone) {
    EXPECT_EQ(change.bonebonus("USA", true), "Bone! My very own Bone!\nChew away I will!");
    for (std::string_view code : codes)
        EXPECT_NE(change.bonebonus(code, true), change.bonebonus(code, false)) << code;
}

// Numbers are tried just past an end, such as 0 and 5 for the four cat toy lines, and keys with a
// wrong capital or an unlisted word. The result is the smile in each language, and no seed is set
// because the answer may not depend on a draw.
TEST_F(CareLineSelectors, SelectorsOutsideAGettersSetSmile) {
    const std::vector<std::pair<std::string, std::function<std::string_view(std::string_view)>>> outside{
        {"dogsaytickgame Foundall", [&](auto c) { return change.dogsaytickgame(c, bc, "Foundall"); }},
        {"toothbrushsaystill stop", [&](auto c) { return change.toothbrushsaystill(c, shiba, "stop"); }},
        {"firsttimesay Thank", [&](auto c) { return change.firsttimesay("Thank", c, bc); }},
        {"cattoysay 0", [&](auto c) { return change.cattoysay(c, bc, 0); }},
        {"cattoysay 5", [&](auto c) { return change.cattoysay(c, shiba, 5); }},
        {"ideadoggo 0", [&](auto c) { return change.ideadoggo(c, 0, bc); }},
        {"ideadoggo 9", [&](auto c) { return change.ideadoggo(c, 9, shiba); }},
        {"petTalksStats 3", [&](auto c) { return extra.petTalksStats(c, 3); }},
        {"dogSayWeHaveToLevelUp 14", [&](auto c) { return extra.dogSayWeHaveToLevelUp(c, 14); }},
        {"gardenMovieSay 10", [&](auto c) { return extra.gardenMovieSay(c, 10); }},
        {"rewardRetentionSay 2", [&](auto c) { return extra.rewardRetentionSay(c, 2); }},
        // The breed comes first; swapped, neither is known.
        {"comeBackTomorrowSay swapped", [&](auto c) { return extra.comeBackTomorrowSay(c, bc); }},
    };
    for (const auto& [name, say] : outside)
        for (std::string_view code : codes)
            EXPECT_EQ(say(code), ":)") << name << " " << code;
}

TEST_F(CareLineSelectors, TheLockedFeaturesAndTheGardenFilmHaveALinePerStep) {
    for (std::string_view code : codes) {
        std::set<std::string_view> steps;
        // The film's steps run from 1 to 9 and then jump to 69, so a loop up to the last number
        // would run through steps without a line.
        for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 69})
            steps.insert(extra.gardenMovieSay(code, step));
        EXPECT_EQ(steps.size(), 10u) << code;
        // The number is the level of the locked feature, not a running index: 4, 7 and 10 have
        // lines, while 14 is among the smiling selectors above.
        const std::set<std::string_view> features{extra.dogSayWeHaveToLevelUp(code, 4),
                                                  extra.dogSayWeHaveToLevelUp(code, 7),
                                                  extra.dogSayWeHaveToLevelUp(code, 10)};
        EXPECT_EQ(features.size(), 3u) << code;
        EXPECT_FALSE(features.contains(":)")) << code;
    }
}

// An empty language code counts as English here, where other getters treat it as unknown.
TEST_F(CareLineSelectors, AWelcomeWithoutALanguageIsInEnglish) {
    for (std::string_view breed : {bc, shiba}) {
        ASSERT_TRUE(seedForDraw(2, 0, 4));
        const std::string_view english = change.dogsaywelcome("USA", breed);
        // Seeded a second time because the English call has used up the draw. Without this the two
        // calls could pick different welcomes and the comparison would fail for no good reason.
        ASSERT_TRUE(seedForDraw(2, 0, 4));
        EXPECT_EQ(change.dogsaywelcome("", breed), english) << breed;
    }
}

// Both words are tied to a draw number, 1 of the range 0 to 2 and 8 of the range 0 to 9, so
// reordering the lines of a language breaks this test even if no text changes.
TEST_F(CareLineSelectors, ThePettingSighAndTheLastFortuneAnswerKeepTheirWord) {
    for (std::string_view code : codes) {
        // Inside the loop, as each language makes a draw of its own. The assertion stops the test
        // when the wanted draw could not be set up, since the line would then prove nothing.
        ASSERT_TRUE(seedForDraw(1, 0, 2));
        EXPECT_EQ(extra.whyustopbozanje(code), "Mmmm") << code;
    }
    for (std::string_view code : {"USA", "GERMAN", "FRANCE"}) {
        ASSERT_TRUE(seedForDraw(8, 0, 9));
        EXPECT_EQ(change.odgovornaVprasanje(code), "MAYBE") << code;
    }
    ASSERT_TRUE(seedForDraw(8, 0, 9));
    // Spanish translates the answer, while the other three languages keep the English word.
    EXPECT_NE(change.odgovornaVprasanje("MEXICO"), "MAYBE");
}

} // namespace
} // namespace paw::test
