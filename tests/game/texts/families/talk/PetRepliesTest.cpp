/*
 * Checks what the pet answers and which words it listens for, as LanguageChangeClass gives them. A
 * reply depends on the language code and the breed id, a searched word on the code alone. Many
 * loops run over languages::all, so a language added there is held to the same rules at once.
 * Getters with a common rule stand in tables as function pointers, each with its name, so that one
 * loop serves them and a failure still tells which getter broke.
 */
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageCodes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view collie = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;

using Texts = const LanguageChangeClass&;
using Code = std::string_view;
using Breed = std::string_view;

TEST(PetReplies, AnotherBreedIdGetsTheGettersFixedLineInEveryLanguage) {
    const LanguageChangeClass texts;
    struct Case {
        std::string_view getter;
        // A lambda without captures converts to this plain pointer. That is why the texts are
        // passed in as an argument instead of being captured.
        std::string_view (*call)(Texts, Code, Breed);
        std::string_view expected;
    };
    // A new reply getter is covered only once it has a row here. Three getters have a sentence for
    // an unknown breed and the others give a smiley, so the fallback cannot be checked with one
    // shared value.
    const Case cases[] = {
        {"dogloveu", [](Texts t, Code c, Breed b) { return t.dogloveu(c, b); }, "Absolutely, I love you!"},
        {"loveyoutoo", [](Texts t, Code c, Breed b) { return t.loveyoutoo(c, b); }, "I love you toooo!"},
        {"mynameis", [](Texts t, Code c, Breed b) { return t.mynameis(c, b); }, "My name is "},
        {"hellohi", [](Texts t, Code c, Breed b) { return t.hellohi(c, b); }, ":)"},
        {"whatislove", [](Texts t, Code c, Breed b) { return t.whatislove(c, b); }, ":)"},
        {"goodnight", [](Texts t, Code c, Breed b) { return t.goodnight(c, b); }, ":)"},
        {"whoareyoudogsay", [](Texts t, Code c, Breed b) { return t.whoareyoudogsay(c, b); }, ":)"},
        {"howareyou", [](Texts t, Code c, Breed b) { return t.howareyou(c, b); }, ":)"},
        {"favoritefood", [](Texts t, Code c, Breed b) { return t.favoritefood(c, b); }, ":)"},
        {"favoritedrink", [](Texts t, Code c, Breed b) { return t.favoritedrink(c, b); }, ":)"},
        {"favoritesong", [](Texts t, Code c, Breed b) { return t.favoritesong(c, b); }, ":)"},
        {"collorsay", [](Texts t, Code c, Breed b) { return t.collorsay(c, b); }, ":)"},
        {"timeisitsaydoggy", [](Texts t, Code c, Breed b) { return t.timeisitsaydoggy(c, b); }, ":)"},
        {"howmuchis", [](Texts t, Code c, Breed b) { return t.howmuchis(c, b); }, ":)"},
        {"meaningoflifedog", [](Texts t, Code c, Breed b) { return t.meaningoflifedog(c, b); }, ":)"},
        {"flatearth", [](Texts t, Code c, Breed b) { return t.flatearth(c, b); }, ":)"},
        {"getrichhow", [](Texts t, Code c, Breed b) { return t.getrichhow(c, b); }, ":)"},
        {"ironmansay", [](Texts t, Code c, Breed b) { return t.ironmansay(c, b); }, ":)"},
        {"goodboysay", [](Texts t, Code c, Breed b) { return t.goodboysay(c, b); }, ":)"},
        {"songTitleSay", [](Texts t, Code c, Breed b) { return t.songTitleSay(c, b); }, ":)"},
        {"cursewords", [](Texts t, Code c, Breed b) { return t.cursewords(c, b); }, ":)"},
        {"notanidiot", [](Texts t, Code c, Breed b) { return t.notanidiot(c, b); }, ":)"},
    };
    for (const Case& c : cases)
        for (Code code : languages::all) {
            // Besides an empty id and a different breed these are near misses: a capital, a blank
            // at the end and an added digit. Each must count as another breed, which holds only
            // while ids are compared whole and with their case.
            for (Breed breed : {"", "poodle", "Bordercolli", "shibainu ", "bordercolli2"})
                EXPECT_EQ(c.call(texts, code, breed), c.expected) << c.getter << " " << code << " " << breed;
            // The two breeds speak for themselves, each in its own personality.
            EXPECT_NE(c.call(texts, code, collie), c.call(texts, code, shiba)) << c.getter << " " << code;
        }
}

TEST(PetReplies, TheNameStartEndsWithTheBlankTheNameFollows) {
    const LanguageChangeClass texts;
    for (Code code : languages::all)
        for (Breed breed : {collie, shiba}) {
            const std::string_view start = texts.mynameis(code, breed);
            // The German start for the second breed ends with two blanks and the other pairs end
            // with one. Both are held as they are, so trimming the one or padding the others
            // fails.
            const bool twoBlanks = code == languages::german && breed == shiba;
            EXPECT_TRUE(start.ends_with(' ')) << code << " " << breed;
            EXPECT_EQ(start.ends_with("  "), twoBlanks) << code << " " << breed;
        }
    // The view is copied into a string first, because + joins a string with a literal but not a
    // string_view with one.
    EXPECT_EQ(std::string(texts.mynameis("USA", collie)) + "Zevi", "My name is Zevi");
    EXPECT_EQ(std::string(texts.mynameis("GERMAN", shiba)) + "Bramzo",
              "Du fragst nach meinem Namen, Herrchen? OK, mein Name ist  Bramzo");
}

// The talk lower-cases the sentence and looks for each word followed by a blank.
TEST(PetReplies, SearchedWordsAreLowerCaseWithoutOuterBlanks) {
    const LanguageChangeClass texts;
    struct Word {
        std::string_view getter;
        std::string_view (*call)(Texts, Code);
    };
    const Word words[] = {
        {"timetrasnlation", [](Texts t, Code c) { return t.timetrasnlation(c); }},
        {"timetrasnlation2", [](Texts t, Code c) { return t.timetrasnlation2(c); }},
        {"timetrasnlation3", [](Texts t, Code c) { return t.timetrasnlation3(c); }},
        {"songTitleWord", [](Texts t, Code c) { return t.songTitleWord(c); }},
        {"memesayReaction", [](Texts t, Code c) { return t.memesayReaction(c); }},
        {"spell", [](Texts t, Code c) { return t.spell(c); }},
        {"repeatafterme", [](Texts t, Code c) { return t.repeatafterme(c); }},
    };
    for (const Word& w : words)
        for (Code code : languages::all) {
            const std::string_view word = w.call(texts, code);
            // front() and back() are undefined on an empty view, so the test has to stop here. An
            // empty word would also be found in any sentence.
            ASSERT_FALSE(word.empty()) << w.getter << " " << code;
            EXPECT_NE(word.front(), ' ') << w.getter << " " << code;
            EXPECT_NE(word.back(), ' ') << w.getter << " " << code;
            // Only A to Z count as capitals here. The bytes of an accented letter in UTF-8 lie
            // outside that range and pass whatever its case.
            EXPECT_TRUE(
                std::none_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
                << w.getter << " " << code << ": " << word;
        }
}

TEST(PetReplies, TheSecondAndThirdTimeWordsAreEnglishForEveryOtherCode) {
    const LanguageChangeClass texts;
    // "USA" stands among the unknown codes because its words are the same as the fallback.
    // "German" shows that the case of a code counts.
    for (Code code : {"USA", "usa", "German", "ITALY", ""}) {
        EXPECT_EQ(texts.timetrasnlation2(code), "time2") << code;
        EXPECT_EQ(texts.timetrasnlation3(code), "time3") << code;
    }
    EXPECT_EQ(texts.timetrasnlation2("GERMAN"), "wie");
    EXPECT_EQ(texts.timetrasnlation3("MEXICO"), "hora");
    // The first word follows the usual rule.
    EXPECT_EQ(texts.timetrasnlation("USA"), "time");
    // An unknown code gives no first word at all, while the second and third fall back to English
    // above. Code that searches for all three therefore has to expect an empty first one.
    EXPECT_EQ(texts.timetrasnlation("usa"), "");
}

TEST(PetReplies, TheSongTitleIsOneTextAndTheFirstBreedAnswersItInEnglish) {
    const LanguageChangeClass texts;
    // The "USA" title is the yardstick for the other codes. Its wording is left open here, apart
    // from holding two blanks.
    const std::string_view title = texts.songTitleWord("USA");
    EXPECT_EQ(std::count(title.begin(), title.end(), ' '), 2) << title;
    // Views compare by their characters and not by their address, so equal answers fall together
    // and the size of a set is the number of different answers.
    std::set<std::string_view> firstBreed;
    std::set<std::string_view> secondBreed;
    for (Code code : languages::all) {
        EXPECT_EQ(texts.songTitleWord(code), title) << code;
        firstBreed.insert(texts.songTitleSay(code, collie));
        secondBreed.insert(texts.songTitleSay(code, shiba));
    }
    // The title does not depend on a known code either: a wrong one gives the same text and not an
    // empty one.
    for (Code code : {"usa", "ITALY", ""})
        EXPECT_EQ(texts.songTitleWord(code), title) << code;
    // One answer serves all languages for the first breed, while the second has four different
    // ones. A further language with its own answer for the second breed would raise the 4.
    EXPECT_EQ(firstBreed.size(), 1u);
    EXPECT_EQ(secondBreed.size(), 4u);
}

} // namespace
} // namespace paw::test
