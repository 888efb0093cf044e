/*
 * Checks the texts around talking to the pet: suggestions, searched words, jokes and tips. The
 * fixture rebuilds the first keyword tests of the talk, so that a suggestion from
 * LanguageClassExtra can be run against the words of LanguageChangeClass and must end in the
 * reaction it promises. The two classes are translated apart, and these tests fail when a change
 * to one no longer fits the other. The remaining tests check form, such as case, blanks and line
 * breaks, in each language.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view codes[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct TalkBoxTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;

    // The talking pet's first keyword tests, in its order, up to the meaning of life. The sentence
    // is lower-cased, ",", "]" and "." become blanks and a blank ends it; a key counts when its word
    // stands in it followed by a blank.
    std::string_view firstReaction(std::string_view code, std::string_view said) const {
        std::string sentence;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which the bytes of accented letters have where char is signed.
        for (char c : said)
            sentence += c == ',' || c == ']' || c == '.'
                            ? ' '
                            : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        sentence += ' ';
        // holds looks for the bare text, while has translates a key and adds a blank. Only the end
        // of the word is tied down: "me " would also be found in "home ". A key without a
        // translation becomes "default " and so hardly ever matches.
        const auto holds = [&](std::string_view text) { return sentence.find(text) != std::string::npos; };
        const auto has = [&](std::string_view key) {
            return holds(std::string(change.translatewords(key, code)) + ' ');
        };

        // The first test that holds decides, so the order matters. The check for "do" lets a
        // question about love pass on to the "loves me" test further down; without it such a
        // sentence would be answered here.
        if ((has("love") && has("you") && !has("do")) || has("iloveyou")) return "love you too";
        // These two are searched without a blank behind them, unlike the keys.
        if (holds(change.spell(code)) || holds(change.repeatafterme(code))) return "spell or repeat";
        if (has("voice") || has("bark") || has("speak")) return "bark";
        if ((has("sit") || has("sick") || has("suit")) && !has("who")) return "sit";
        if (has("roll") || has("row") || has("bro")) return "roll";
        // "shake hands" is searched in English whatever the language is.
        if ((has("pool") && has("give")) || has("shake") || has("paw") || has("hand") || holds("shake hands"))
            return "paw";
        if ((has("love") && has("me") && has("do")) || (has("loveme1") && has("loveme2"))) return "loves me";
        if ((has("drink") && has("favorite")) || (has("favourite") && has("drink"))) return "favourite drink";
        if ((has("how") && has("you") && has("are") && !has("who")) || has("howru")) return "how are you";
        if (has("meaning") && has("life")) return "meaning of life";
        return "none of these";
    }
};

TEST_F(TalkBoxTexts, EachSuggestionOfTheHintBoxTriggersItsReactionInItsLanguage) {
    const std::string_view reactions[] = {"love you too", "paw", "meaning of life"};
    for (std::string_view code : codes)
        for (int count = 1; count <= 3; ++count) {
            // Suggestions count from 1 and the table from 0, so suggestion 2 must lead to
            // reactions[1], "paw". Reordering the suggestions means reordering the table.
            const std::string_view suggestion = extra.trySayingHintWORD(code, count);
            EXPECT_EQ(firstReaction(code, suggestion), reactions[count - 1]) << code << " " << suggestion;
        }
    EXPECT_EQ(extra.trySayingHintWORD("USA", 4), "");
    EXPECT_EQ(extra.trySayingHintWORD("GERMAN", 0), "");
}

// The matcher looks for each of these followed by a blank in a lower-cased sentence.
TEST_F(TalkBoxTexts, TheMatchersWordsAreLowerCaseWithoutBlanksAtTheirEnds) {
    for (std::string_view code : codes)
        for (std::string_view word : {extra.whoareyou(code), extra.whoareyou1(code), extra.whoareyou2(code),
                                      extra.tellmeajoke(code)}) {
            // The calls of front() and back() below need at least one character.
            ASSERT_FALSE(word.empty()) << code;
            EXPECT_NE(word.front(), ' ') << code << " '" << word << "'";
            EXPECT_NE(word.back(), ' ') << code << " '" << word << "'";
            for (char c : word)
                EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c))) << code << " '" << word << "'";
        }
}

TEST_F(TalkBoxTexts, TheWhoAreYouWordsAreEnglishForEveryOtherCode) {
    for (std::string_view code : {"ITALY", "usa", "German", ""}) {
        EXPECT_EQ(extra.whoareyou(code), "who are you") << code;
        EXPECT_EQ(extra.whoareyou1(code), "who are you") << code;
        EXPECT_EQ(extra.whoareyou2(code), "who are you") << code;
        // The joke request has no English fallback, so an unknown code gives an empty text while
        // the three above stay usable.
        EXPECT_EQ(extra.tellmeajoke(code), "") << code;
    }
    // This getter is English for the known codes as well; the Spanish word comes from whoareyou1.
    for (std::string_view code : codes)
        EXPECT_EQ(extra.whoareyou(code), "who are you") << code;
    EXPECT_EQ(extra.whoareyou1("MEXICO"), "quién");
}

TEST_F(TalkBoxTexts, AJokeAsksThenAnswersOnTheNextLineAndTheCatJokeOnTheSameLine) {
    using Joke = std::string_view (TalkBoxTextsExtra::*)(std::string_view) const;
    for (std::string_view code : codes) {
        // Pointers to members let one loop check five jokes. They belong to TalkBoxTextsExtra,
        // which LanguageClassExtra must keep as a base for the call below to compile.
        for (Joke joke :
             {&TalkBoxTextsExtra::barkjoke, &TalkBoxTextsExtra::wooferjoke, &TalkBoxTextsExtra::bulljoke,
              &TalkBoxTextsExtra::watchjoke, &TalkBoxTextsExtra::hotdogjoke}) {
            const std::string_view text = (extra.*joke)(code);
            // Exactly one line break is allowed: the question mark must come before it and at
            // least one character after it.
            const std::size_t lineBreak = text.find('\n');
            ASSERT_NE(lineBreak, std::string_view::npos) << code << " " << text;
            EXPECT_EQ(text.find('\n', lineBreak + 1), std::string_view::npos) << code << " " << text;
            EXPECT_NE(text.substr(0, lineBreak).find('?'), std::string_view::npos) << code << " " << text;
            EXPECT_GT(text.size(), lineBreak + 1) << code << " " << text;
        }
        const std::string_view cat = extra.catjoke(code);
        EXPECT_EQ(cat.find('\n'), std::string_view::npos) << code;
        const std::size_t question = cat.find('?');
        ASSERT_NE(question, std::string_view::npos) << code;
        // At least two bytes must follow the question mark, enough for a blank and the start of an
        // answer.
        EXPECT_GT(cat.size(), question + 2) << code;
    }
}

// Capitals of the lower-case letters the four languages use, in UTF-8.
std::string upper(std::string_view word) {
    std::string out(word);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte < 0x80) {
            out[i] = static_cast<char>(std::toupper(byte));
        } else if (byte == 0xC3 && i + 1 < out.size()) {
            // U+00E0 to U+00FE sit 0x20 above their capitals, but for the division sign.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // For example "é" is C3 A9 and becomes C3 89, which is "É". "ß" is C3 9F, below the
            // range, and stays as it is.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            // Steps over the second byte, which has been dealt with together with the first.
            ++i;
        }
    }
    return out;
}

TEST_F(TalkBoxTexts, TheFirstTwoTipsNameTheWordsThatStartSpellingAndRepeatingInCapitals) {
    // Checks the helper itself first, since a wrong capital would make the searches below fail for
    // a reason outside the tips.
    EXPECT_EQ(upper("épeler"), "ÉPELER");
    for (std::string_view code : codes)
        for (std::string_view breed : {"bordercolli", "shibainu"}) {
            const std::string spell = upper(change.spell(code));
            const std::string repeat = upper(change.repeatafterme(code));
            // The blank behind the word shows that the tip names it in full and not as the start
            // of a longer one.
            EXPECT_NE(change.ideadoggo(code, 1, breed).find(spell + ' '), std::string_view::npos)
                << code << " " << spell;
            EXPECT_NE(change.ideadoggo(code, 2, breed).find(repeat + ' '), std::string_view::npos)
                << code << " " << repeat;
        }
}

} // namespace
} // namespace paw::test
