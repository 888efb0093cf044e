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
    const Parts parts[] = {
        {"USA", "After ", " hours we can claim the prize again!"},
        {"GERMAN", "Nach ", " Stunden können wir den Gewinn erneut einfordern"},
        {"FRANCE", "Après ", " heures, nous pouvons à nouveau réclamer le prix"},
        {"MEXICO", "Después de ", " horas podemos reclamar el premio nuevamente"},
    };
    for (const Parts& p : parts) {
        EXPECT_EQ(texts.rewardRetentionDays(p.code, 1), p.before) << p.code;
        EXPECT_EQ(texts.rewardRetentionDays(p.code, 2), p.after) << p.code;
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
            ASSERT_TRUE(seedForDraw(draw, 0, 5));
            const std::string_view start = texts.odgovornaVprasanjeAlreadyToldYou(code);
            ASSERT_GE(start.size(), 2u) << code << " " << draw;
            EXPECT_EQ(start.back(), ' ') << code << " " << draw;
            EXPECT_NE(start[start.size() - 2], ' ') << code << " " << draw;
            EXPECT_NE(start.front(), ' ') << code << " " << draw;
            starts.insert(start);
        }
        EXPECT_EQ(starts.size(), 5u) << code;
    }

    ASSERT_TRUE(seedForDraw(0, 0, 5));
    const std::string_view start = texts.odgovornaVprasanjeAlreadyToldYou("USA");
    ASSERT_TRUE(seedForDraw(0, 0, 9));
    const std::string_view answer = texts.odgovornaVprasanje("USA");
    EXPECT_EQ(std::string(start) + std::string(answer), "I already told you MOST CERTAINLY YES");
}

} // namespace
} // namespace paw::test
