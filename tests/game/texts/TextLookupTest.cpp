/*
 * Checks how a text is found from a language code plus a number, key or breed, and what comes back
 * when one of them is unknown. The fixture tests ask the two real tables; the breed and random
 * tests use a small table of their own, so changes to the pet's real lines do not affect them. The
 * random tests seed the shared generator right before each call and compare its next number
 * afterwards, which shows how many draws the call made.
 */
#include "game/texts/TextLookup.hpp"
#include "engine/math/Random.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

// The loops below take this as the full set of languages, and the caption count of 4 depends on
// its length.
constexpr std::string_view known[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests without this fixture
// use names of their own.
struct TextLookup : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

TEST_F(TextLookup, EachCodeGivesItsOwnLanguage) {
    EXPECT_EQ(extra.allPetsAreReal("USA"), "*All pets in this game are real living pets");
    EXPECT_EQ(change.nointernetConnectionMainText("GERMAN"),
              "Bitte aktiviere WLAN oder mobile Daten,\num alle Funktionen des Spiels nutzen zu können!");
    // The set compares the characters of the captions, so two languages with the same caption
    // would leave fewer than four entries.
    std::set<std::string_view> captions;
    for (std::string_view code : known)
        captions.insert(change.translatesettings(code));
    EXPECT_EQ(captions.size(), 4u);
}

TEST_F(TextLookup, CodesAreComparedExactly) {
    for (std::string_view code :
         {"usa", "Usa", "german", "France", "mexico", "USA ", " GERMAN", "", "ITALY"}) {
        // The assertions below carry no message of their own; the trace adds the code to any
        // failure among them.
        SCOPED_TRACE(std::string(code));
        EXPECT_EQ(extra.allPetsAreReal(code), "");
        EXPECT_EQ(extra.tutorialFriendAddDynamic(code, 1), "");
        EXPECT_EQ(change.loadingAll(code), "");
        EXPECT_EQ(change.doggoError(code), "");
        EXPECT_EQ(change.voiceSettings(code, "speed"), "");
        // Here the word comes before the code, and a failed lookup gives the word "default"
        // instead of an empty text.
        EXPECT_EQ(change.translatewords("hello", code), "default");
    }
}

TEST_F(TextLookup, ANumberOutsideTheSetGivesTheGettersDefault) {
    // The friend-request pop-up has its title at 1 and gives the body, in the caller's
    // language, for every other number.
    for (std::string_view code : known) {
        const std::string_view title = extra.tutorialFriendAddDynamic(code, 1);
        const std::string_view body = extra.tutorialFriendAddDynamic(code, 2);
        EXPECT_NE(title, body) << code;
        for (int number : {0, -1, 3, 99, INT_MIN, INT_MAX})
            EXPECT_EQ(extra.tutorialFriendAddDynamic(code, number), body) << code << " " << number;
    }
    // The loop compares the getter only with itself and would still pass with title and body
    // swapped; these two lines pin the actual words.
    EXPECT_EQ(extra.tutorialFriendAddDynamic("USA", 1), "Friend Request");
    EXPECT_EQ(extra.tutorialFriendAddDynamic("USA", 7), "Finish the tutorial to add your friend!");
}

// Keys match exactly, like codes: neither case nor a trailing blank is forgiven. The result is the
// same as for an unknown code, so a caller cannot tell the two apart.
TEST_F(TextLookup, AKeyOutsideTheSetGivesTheGettersDefault) {
    for (std::string_view code : known) {
        for (std::string_view key : {"Speed", "speed ", "", "colour"})
            EXPECT_EQ(change.voiceSettings(code, key), "") << code << " " << key;
        for (std::string_view key : {"Hello", "hello ", "", "cat"})
            EXPECT_EQ(change.translatewords(key, code), "default") << code << " " << key;
    }
}

TEST_F(TextLookup, ThePetVideoErrorEndsWithTheSupportAddressInEveryLanguage) {
    for (std::string_view code : known) {
        const std::string text = change.doggoError(code);
        const std::string_view address = CoreScreenTextsChange::supportAddress;
        // The text must be strictly longer than the address: a shorter one would make the
        // subtractions below wrap around, and an equal one would leave no character before the
        // address to look at.
        ASSERT_GT(text.size(), address.size()) << code;
        EXPECT_EQ(text.substr(text.size() - address.size()), address) << code;
        // The contact phrase stands on a line of its own, a blank before the address.
        EXPECT_NE(text.find(":(\n"), std::string::npos) << code;
        EXPECT_EQ(text[text.size() - address.size() - 1], ' ') << code;
    }
}

// The pet's lines come by breed and some are drawn at random; these rules are shared by every
// family, shown here on a table of their shape.
constexpr TextRow petRows[] = {
    {"petSays", {.breed = "bordercolli", .line = 0}, {"Woof", "Wuff", "Ouaf", "Guau"}},
    {"petSays", {.breed = "bordercolli", .line = 1}, {"Snack?", "Leckerli?", "Friandise\u00A0?", "¿Premio?"}},
    {"petSays", {.breed = "bordercolli", .line = 2}, {"Play!", "Spielen!", "Jouer\u00A0!", "¡Jugar!"}},
    {"petSays", {.breed = "shibainu", .line = 0}, {"Honour.", "Ehre.", "Honneur.", "Honor."}},
};
constexpr auto petLines = linesOf(petRows, "petSays");

TEST(TextLookupBreeds, EachBreedHasItsLinesAndAnyOtherIdTheFallback) {
    EXPECT_EQ(lineIn("FRANCE", petLines, {.breed = "bordercolli", .line = 1}, ":)"), "Friandise\u00A0?");
    EXPECT_EQ(lineIn("MEXICO", petLines, {.breed = "shibainu", .line = 0}, ":)"), "Honor.");
    // "shiba" is the start of a known id and "bordercolli2" extends one, so matching by prefix
    // would fail here; an empty breed does not stand for any breed either.
    for (std::string_view breed : {"", "Bordercolli", "shiba", "shibainu ", "bordercolli2"})
        EXPECT_EQ(lineIn("USA", petLines, {.breed = breed, .line = 0}, ":)"), ":)") << breed;
}

TEST(TextLookupRandom, OneDrawPerCallPicksTheLine) {
    std::set<std::string_view> seen;
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        engine::Random::seed(seed);
        const int drawn = engine::Random::range(0, 3);
        // Drawn from a wide range, so that a call making no draw or two draws would hardly leave
        // the same next number by chance.
        const int afterOneDraw = engine::Random::range(0, 1 << 30);

        engine::Random::seed(seed);
        const std::string_view line = randomLineIn("GERMAN", petLines, "bordercolli", 0, 3, ":)");
        EXPECT_EQ(line, petRows[drawn].text[1]) << seed;
        EXPECT_EQ(engine::Random::range(0, 1 << 30), afterOneDraw) << seed;
        seen.insert(line);
    }
    // All three lines must turn up over the 64 seeds, so a lookup stuck on one line fails.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(TextLookupRandom, TheUpperBoundIsExcludedAndADrawWithoutALineGivesTheFallback) {
    std::set<std::string_view> seen;
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        engine::Random::seed(seed);
        seen.insert(randomLineIn("USA", petLines, "bordercolli", 1, 4, ":)"));
    }
    // Line 0 lies below the range; the number 3 has no line.
    EXPECT_EQ(seen, (std::set<std::string_view>{"Snack?", "Play!", ":)"}));
}

// A shibainu has one line although the range spans three numbers, a poodle has none, and the code
// "usa" is unknown even though its breed has three lines. None of these may advance the generator,
// as that would shift the draws of whoever uses it next.
TEST(TextLookupRandom, NothingIsDrawnWithoutVariants) {
    struct Case {
        std::string_view code;
        std::string_view breed;
        std::string_view expected;
    };
    engine::Random::seed(5);
    const int untouched = engine::Random::range(0, 1 << 30);
    for (const Case& c : {Case{"USA", "shibainu", "Honour."}, Case{"USA", "poodle", ":)"},
                          Case{"usa", "bordercolli", ":)"}}) {
        // Seeding again for each case puts the generator back where `untouched` was taken.
        engine::Random::seed(5);
        EXPECT_EQ(randomLineIn(c.code, petLines, c.breed, 0, 3, ":)"), c.expected)
            << c.code << " " << c.breed;
        EXPECT_EQ(engine::Random::range(0, 1 << 30), untouched) << c.code << " " << c.breed;
    }
}

} // namespace
} // namespace paw::test
