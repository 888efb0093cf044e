/*
 * These tests join sentence parts from the two text classes with a value, the way a caller does,
 * and compare the result with the whole sentence in four languages. What matters is which side
 * brings the blank: some parts carry it themselves, others leave it to the caller, and a mistake
 * shows as a doubled or missing blank. Where a getter draws a random variant, the generator is
 * seeded right before the call so that the variant is known.
 */
#include "tests/game/texts/SeededDraws.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

// The fixed parts of the pet's sentences that a caller completes; the whole sentences are tested
// with their callers.
namespace paw::test {
namespace {

constexpr std::string_view codes[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

TEST(JoinedLineParts, TheSevenDayRewardSentenceTakesTheHoursBetweenItsTwoParts) {
    const LanguageClassExtra texts;
    struct Parts {
        std::string_view code;
        std::string_view before;
        std::string_view after;
    };
    // Both parts carry their own blank next to the number, so the caller inserts the bare hours.
    const Parts parts[] = {
        {"USA", "After ", " hours we can claim the prize again!"},
        {"GERMAN", "Nach ", " Stunden können wir den Gewinn erneut einfordern"},
        {"FRANCE", "Après ", " heures, nous pouvons à nouveau réclamer le prix"},
        {"MEXICO", "Después de ", " horas podemos reclamar el premio nuevamente"},
    };
    for (const Parts& p : parts) {
        EXPECT_EQ(texts.rewardRetentionDays(p.code, 1), p.before) << p.code;
        EXPECT_EQ(texts.rewardRetentionDays(p.code, 2), p.after) << p.code;
        // Positions other than 1 and 2 give an empty text, also the negative one.
        for (int pos : {0, 3, -1})
            EXPECT_EQ(texts.rewardRetentionDays(p.code, pos), "") << p.code << " " << pos;
    }
    const std::string sentence = std::string(texts.rewardRetentionDays("USA", 1)) + std::to_string(5) +
                                 std::string(texts.rewardRetentionDays("USA", 2));
    EXPECT_EQ(sentence, "After 5 hours we can claim the prize again!");
}

TEST(JoinedLineParts, EveryStartOfARepeatedAnswerEndsWithOneBlankBeforeTheAnswer) {
    const LanguageChangeClass texts;
    for (std::string_view code : codes) {
        std::set<std::string_view> starts;
        for (int draw = 0; draw < 5; ++draw) {
            // Seeding for draws 0 to 4 in turn reaches each of the five starts without relying on
            // luck.
            ASSERT_TRUE(seedForDraw(draw, 0, 5));
            const std::string_view start = texts.odgovornaVprasanjeAlreadyToldYou(code);
            // Guards the checks below: reading the last but one character of a shorter text would
            // run out of range.
            ASSERT_GE(start.size(), 2u) << code << " " << draw;
            EXPECT_EQ(start.back(), ' ') << code << " " << draw;
            EXPECT_NE(start[start.size() - 2], ' ') << code << " " << draw;
            EXPECT_NE(start.front(), ' ') << code << " " << draw;
            starts.insert(start);
        }
        // The set compares the texts themselves, so two equal starts in a language would leave
        // fewer than five.
        EXPECT_EQ(starts.size(), 5u) << code;
    }

    ASSERT_TRUE(seedForDraw(0, 0, 5));
    const std::string_view start = texts.odgovornaVprasanjeAlreadyToldYou("USA");
    // Each getter makes its own draw, from five starts and from nine answers, so the generator is
    // seeded again between the two calls.
    ASSERT_TRUE(seedForDraw(0, 0, 9));
    const std::string_view answer = texts.odgovornaVprasanje("USA");
    // No blank is added here; the one that ends the start is the only separator.
    EXPECT_EQ(std::string(start) + std::string(answer), "I already told you MOST CERTAINLY YES");
}

// Each language puts the joined value where its word order needs it, and the parts carry the
// language's own punctuation around it.
TEST(JoinedLineParts, TheJoinedValuesReadRightInEveryLanguage) {
    const LanguageClassExtra extra;
    const LanguageChangeClass change;
    struct Sentences {
        std::string_view code;
        std::string_view signIn;
        std::string_view locked;
        std::string_view levels;
        std::string_view walk;
        std::string_view named;
    };
    // The French texts have a no-break space before the exclamation mark. An ordinary blank looks
    // the same but would fail the comparison.
    const Sentences sentences[] = {
        {"USA", "Please sign in with your Mia profile", "Reach Level 20",
         "You are 5 levels away from adopting a new pet!", "Walk 10 minutes!",
         "Mia is the best name I ever heard!"},
        {"GERMAN", "Bitte melde dich mit deinem Profil Mia an", "Erreiche Level 20",
         "Du bist noch 5 Level davon entfernt, ein neues Haustier zu adoptieren!", "Lauf 10 Minuten!",
         "Mia ist der beste Name, den ich je gehört habe!"},
        {"FRANCE", "Connecte-toi avec ton profil Mia pour continuer", "Atteindre le niveau 20",
         "Tu es à 5 niveaux d’adopter un nouvel animal\u00A0!", "Marche 10 minutes\u00A0!",
         "Mia est le plus beau prénom que j’aie jamais entendu\u00A0!"},
        {"MEXICO", "Inicia sesión con tu perfil Mia para continuar", "Alcanza el nivel 20",
         "¡Estás a 5 niveles de adoptar una nueva mascota!", "¡Camina 10 minutos!",
         "Mia es el mejor nombre que he escuchado. ¡Me encanta!"},
    };
    // A string_view cannot be joined with + to a literal here, so each part is turned into a
    // string first.
    const auto s = [](std::string_view part) { return std::string(part); };
    for (const Sentences& w : sentences) {
        SCOPED_TRACE(std::string(w.code));
        // The caller brings the blank before the name and the second part the one after it:
        // "Please sign in with your" + " Mia" + " profile".
        EXPECT_EQ(s(extra.plsloginWithOther(w.code, 1)) + " Mia" + s(extra.plsloginWithOther(w.code, 2)),
                  w.signIn);
        // This part ends with its own blank, so the number follows directly.
        EXPECT_EQ(s(extra.lockedFeatureTranslate(w.code, 2)) + "20", w.locked);
        // levelsaway takes the part number before the language code, the other way round from
        // plsloginWithOther.
        EXPECT_EQ(s(change.levelsaway(1, w.code)) + " 5" + s(change.levelsaway(2, w.code)), w.levels);
        // The unit comes from the other text class, and the caller sets blanks on both sides of
        // the number. The end part closes the sentence, so the punctuation can differ by language.
        EXPECT_EQ(s(change.walkTranslate(w.code)) + " 10 " +
                      s(extra.minutesSecondsHoursDaysTranslate(w.code, 1)) +
                      s(change.walkTranslateEnd(w.code)),
                  w.walk);
        // The name opens the sentence in all four languages, so one part is enough, and it starts
        // with its own blank.
        EXPECT_EQ("Mia" + s(extra.zaruSayNamePet(w.code, 3)), w.named);
    }
}

} // namespace
} // namespace paw::test
