/*
 * Checks texts around the minigames and the daily routine: secret phrases, breed facts, breed
 * names, the task with its minutes, and the cup game comments. Each getter has its own answer to
 * an unknown number, breed or language, be it a notice, a default fact, another choice or an empty
 * string, and the tests pin these. The cup game test compares the engine's shared random sequence
 * with and without a getter call, so it seeds the generator anew before each half.
 */
#include "engine/math/Random.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view known[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct MinigameRoutineTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// The phrases are compared exactly. In the two French questions a no-break space stands before the
// question mark, and an ordinary blank in its place would not match.
TEST_F(MinigameRoutineTexts, SecretPhrasesAreTheOnesThePetListensFor) {
    struct Case {
        int node;
        std::string_view code;
        std::string_view phrase;
    };
    const Case cases[] = {
        {1, "USA", "I love you"},
        {7, "USA", "How are you?"},
        {24, "USA", "You are breathtaking"},
        {2, "GERMAN", "Pfote/Gib fuss"},
        {10, "GERMAN", "Wie ist dein Name?"},
        {1, "FRANCE", "Je t'aime"},
        {12, "FRANCE", "Qui est le vrai homme de fer\u00A0?"},
        {14, "FRANCE", "Qui est un bon garçon\u00A0?"},
        {7, "MEXICO", "¿Cómo estás?"},
        {14, "MEXICO", "¿Quién es un buen chico?"},
        {16, "MEXICO", "¿Quién eres tú?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extra.secretSetTextHint(c.code, c.node), c.phrase) << c.code << " " << c.node;
}

TEST_F(MinigameRoutineTexts, TwoSecretNodesAskTheSameAndAnUnknownNodeGivesTheNotice) {
    EXPECT_EQ(extra.secretSetTextHint("USA", 25),
              "Something went really wrong :( Please contact our support.");
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        EXPECT_EQ(extra.secretSetTextHint(code, 20), extra.secretSetTextHint(code, 21));
        // Node 0 supplies the notice in the current language, as the English text above covers
        // just one of them.
        const std::string_view notice = extra.secretSetTextHint(code, 0);
        std::set<std::string_view> phrases;
        for (int node = 1; node <= 24; ++node)
            phrases.insert(extra.secretSetTextHint(code, node));
        // 24 nodes less the one repeated question of nodes 20 and 21 make 23 phrases.
        EXPECT_EQ(phrases.size(), 23u);
        EXPECT_FALSE(phrases.contains(notice));
        for (int other : {25, -1, 9900})
            EXPECT_EQ(extra.secretSetTextHint(code, other), notice) << other;
    }
}

// An unknown breed gets the same default as an unknown number, even with a number such as 3 that
// both breeds have. The breed therefore has to be known before the number counts.
TEST_F(MinigameRoutineTexts, AFactOutsideTheBreedsNineteenIsTheDefaultFact) {
    EXPECT_EQ(change.factsshow("USA", "bordercolli", 0), "Facty fact fact about facts!");
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        const std::string_view fallback = change.factsshow(code, "shibainu", 20);
        for (std::string_view breed : {"bordercolli", "shibainu"}) {
            for (int other : {0, 20, 21, -1})
                EXPECT_EQ(change.factsshow(code, breed, other), fallback) << breed << " " << other;
            for (int n = 1; n <= 19; ++n)
                EXPECT_NE(change.factsshow(code, breed, n), fallback) << breed << " " << n;
        }
        for (std::string_view breed : {"", "poodle", "Shibainu"})
            EXPECT_EQ(change.factsshow(code, breed, 3), fallback) << breed;
    }
}

TEST_F(MinigameRoutineTexts, TheFirstBreedsFactsOneToNineComeInTheirLanguagesOrder) {
    // A word of each English fact in every language, to tell the facts apart.
    struct Fact {
        int english;
        std::array<std::string_view, 4> word;
    };
    // The words stand in the order of known. Each must occur in its own fact and in none of the
    // other eight of that language, so a replacement word has to be checked against all nine.
    const Fact facts[] = {
        {1, {"family", "Familienhunde", "famille", "familia"}},
        {2, {"Scotland", "Schottland", "Écosse", "Escocia"}},
        {3, {"word collie", "Wort Collie", "mot collie", "palabra collie"}},
        {4, {"ultimate", "besten Hütehunde", "champions", "mejores perros pastores"}},
        {5, {"police", "Polizei", "police", "policía"}},
        {6, {"merle", "Merle", "merle", "merle"}},
        {7, {"-the eye-", "-das Auge-", "-l’œil-", "-el ojo-"}},
        {8, {"Australian", "Australian Shepherd", "australien", "australiano"}},
        {9, {"crouch", "geduckt", "accroupis", "agachados"}},
    };
    // Where German, French and Spanish tell English fact 1, 2, ... 9.
    constexpr std::array<int, 10> translatedAt{0, 6, 2, 3, 4, 7, 1, 8, 5, 9};
    for (std::size_t language = 0; language < 4; ++language) {
        const std::string_view code = known[language];
        for (const Fact& fact : facts) {
            const int n = language == 0 ? fact.english : translatedAt[fact.english];
            const std::string_view text = change.factsshow(code, "bordercolli", n);
            for (const Fact& other : facts)
                EXPECT_EQ(text.find(other.word[language]) != std::string_view::npos,
                          other.english == fact.english)
                    << code << " " << n << " " << other.word[language];
        }
    }
}

// The name comes with a leading blank, and the breed is the first argument. Any breed but an exact
// "shibainu" is called a Border Collie, and an unknown language changes nothing.
TEST_F(MinigameRoutineTexts, BreedNamesAreTheSameInEveryLanguage) {
    for (std::string_view code : {"USA", "GERMAN", "FRANCE", "MEXICO", "ITALY", ""}) {
        EXPECT_EQ(change.translatedognames("shibainu", code), " Shiba Inu") << code;
        for (std::string_view breed : {"bordercolli", "", "poodle", "shibainu "})
            EXPECT_EQ(change.translatedognames(breed, code), " Border Collie") << code << " " << breed;
    }
}

// "1 minutes" is expected: the number is put into a fixed sentence that has no singular.
TEST_F(MinigameRoutineTexts, TheRoutineTaskWritesItsMinutesInPlainDecimal) {
    EXPECT_EQ(extra.descriptionTask("USA", 15), "Walk/Move at least 15 minutes and earn a reward");
    EXPECT_EQ(extra.descriptionTask("USA", 1), "Walk/Move at least 1 minutes and earn a reward");
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // The sentence for 7 serves as a template: its first 7 is swapped for other digits, and
        // the result must equal what the getter writes. 1000 thus has to appear without a
        // separator, and -5 with its minus sign.
        const std::string seven = extra.descriptionTask(code, 7);
        const std::size_t at = seven.find('7');
        ASSERT_NE(at, std::string::npos);
        for (int minutes : {0, 1, 15, 1000, 123456, -5}) {
            const std::string digits = std::to_string(minutes);
            EXPECT_EQ(extra.descriptionTask(code, minutes), std::string(seven).replace(at, 1, digits))
                << minutes;
        }
    }
    EXPECT_EQ(extra.descriptionTask("Usa", 15), "");
}

// Two kinds of default: toiletWatchAdd falls silent outside its numbers, while the other two
// getters treat anything but 1 as their second text.
TEST_F(MinigameRoutineTexts, NumberedChoicesGiveTheirDefaults) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        for (int other : {0, 4, -1})
            EXPECT_EQ(extra.toiletWatchAdd(code, other), "") << other;
        EXPECT_NE(extra.translateKeepLoose(code, 1), extra.translateKeepLoose(code, 2));
        EXPECT_NE(extra.matchGameIntro(code, 1), extra.matchGameIntro(code, 2));
        for (int other : {0, 3, -1}) {
            EXPECT_EQ(extra.translateKeepLoose(code, other), extra.translateKeepLoose(code, 2)) << other;
            EXPECT_EQ(extra.matchGameIntro(code, other), extra.matchGameIntro(code, 2)) << other;
        }
    }
}

TEST_F(MinigameRoutineTexts, TheCupGameCommentsDrawOnceAmongTheirLines) {
    struct Comment {
        std::string_view name;
        std::function<std::string_view(std::string_view)> say;
        std::size_t lines;
    };
    const Comment comments[] = {
        {"cupgamesayexciting", [&](std::string_view code) { return change.cupgamesayexciting(code); }, 2},
        {"cupgamesaynext", [&](std::string_view code) { return change.cupgamesaynext(code); }, 2},
        {"cupgamesaywin", [&](std::string_view code) { return change.cupgamesaywin(code); }, 3},
        {"cupgamesayloose", [&](std::string_view code) { return change.cupgamesayloose(code); }, 3},
    };
    for (const Comment& comment : comments)
        for (std::string_view code : known) {
            SCOPED_TRACE(std::string(comment.name) + " " + std::string(code));
            std::set<std::string_view> seen;
            for (std::uint64_t seed = 1; seed <= 64; ++seed) {
                engine::Random::seed(seed);
                // Plays through what one draw of the getter would do and throws the number away.
                // The next value is then what must follow the getter's own draw from the same
                // seed.
                engine::Random::range(0, static_cast<int>(comment.lines));
                const int afterOneDraw = engine::Random::range(0, 1 << 30);
                // Back to the same start, so that the getter and not the rehearsal above makes the
                // first draw.
                engine::Random::seed(seed);
                seen.insert(comment.say(code));
                EXPECT_EQ(engine::Random::range(0, 1 << 30), afterOneDraw) << seed;
            }
            // 64 seeds have to bring up each of the two or three lines. A size above that number
            // would mean a line was added without raising the count in the table.
            EXPECT_EQ(seen.size(), comment.lines);
            EXPECT_FALSE(seen.contains(""));
        }
    engine::Random::seed(9);
    const int untouched = engine::Random::range(0, 1 << 30);
    engine::Random::seed(9);
    // An unknown language returns the empty string before anything is drawn, so the first value
    // after the seed is still to come.
    EXPECT_EQ(change.cupgamesaywin("ITALY"), "");
    EXPECT_EQ(engine::Random::range(0, 1 << 30), untouched);
}

} // namespace
} // namespace paw::test
