/*
 * Checks the titles that memorytext picks by breed, level and language, and the labels around them
 * that are joined with a number or a name. Titles are tested at the edges of their range and then
 * as whole sets, with the friendship text as the fallback for whatever has no title. The label
 * tests fix which side of a join supplies the colon, blank or line break.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view codes[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct MemoryTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// Breed and code are both string views, so swapping them would still compile; these rows catch it
// through the wrong title.
TEST_F(MemoryTexts, ATitleTakesTheBreedFirstAndTheLanguageLast) {
    struct Case {
        std::string_view breed;
        int lvl;
        std::string_view code, title;
    };
    // Levels 1 and 19 are the ends of the titled range, while 20, 0 and -1 lie just outside it.
    // The last two rows have a level within the range, yet an unknown or empty breed still leads
    // to the friendship text in the requested language.
    const Case cases[] = {
        {"bordercolli", 1, "USA", "My very first walk"},
        {"shibainu", 19, "USA", "My owner+Bramzo=Heaven!"},
        {"shibainu", 1, "MEXICO", "Llegando a casa"},
        // Past the nineteen nodes, before the first, or for another pet: true friendship.
        {"bordercolli", 20, "USA", "True friendship!"},
        {"shibainu", 0, "USA", "True friendship!"},
        {"bordercolli", -1, "GERMAN", "Wahre Freundschaft!"},
        {"cassy", 5, "FRANCE", "Une amitié sincère\u00A0!"},
        {"", 1, "MEXICO", "¡Amistad verdadera!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(change.memorytext(c.breed, c.lvl, c.code), c.title)
            << c.breed << " " << c.lvl << " " << c.code;
}

TEST_F(MemoryTexts, EachBreedHasNineteenTitlesOfItsOwnInEachLanguage) {
    for (std::string_view code : codes)
        for (std::string_view breed : {"bordercolli", "shibainu"}) {
            // Level 20 is past the last title, so it yields the fallback text to compare with.
            const std::string_view friendship = change.memorytext(breed, 20, code);
            // The set starts anew for each breed and language, so titles have to differ within one
            // breed, while the same words may recur in another.
            std::set<std::string_view> titles;
            for (int node = 1; node <= 19; ++node) {
                const std::string_view title = change.memorytext(breed, node, code);
                // Without this check a single missing title could hide: the fallback would count
                // as one more distinct text and the set would still reach nineteen.
                EXPECT_NE(title, friendship) << code << " " << breed << " " << node;
                titles.insert(title);
            }
            EXPECT_EQ(titles.size(), 19u) << code << " " << breed;
        }
}

// The name is looked for as a substring, so a translation may place it anywhere, as node 19 does
// in "My owner+Bramzo=Heaven!".
TEST_F(MemoryTexts, TheSecondBreedsNameStandsInTwoOfItsTitles) {
    for (std::string_view code : codes)
        for (int node : {14, 19})
            EXPECT_NE(change.memorytext("shibainu", node, code).find("Bramzo"), std::string_view::npos)
                << code << " " << node;
}

// The two labels split the work differently. The secrets label has no colon, so the join adds ": "
// before the number, while the diary label brings its own colon and needs just a line break before
// the name.
TEST_F(MemoryTexts, LabelsThatScreensJoinCarryNoSeparatorOfTheirOwn) {
    EXPECT_EQ(std::string(change.secretsunlocked("USA")) + ": " + "7", "Secrets unlocked: 7");
    EXPECT_EQ(std::string(change.diaryOfName("USA")) + "\n" + "Zevi", "Diary of:\nZevi");
    for (std::string_view code : codes) {
        const std::string_view secrets = change.secretsunlocked(code);
        // The test must stop on an empty label, since back() needs at least one character.
        ASSERT_FALSE(secrets.empty()) << code;
        EXPECT_NE(secrets.back(), ' ') << code;
        EXPECT_NE(secrets.back(), ':') << code;
        const std::string_view diary = change.diaryOfName(code);
        ASSERT_FALSE(diary.empty()) << code;
        EXPECT_EQ(diary.back(), ':') << code;
    }
}

TEST_F(MemoryTexts, TheSecretsTitleKeepsItsSecondLineBetweenAsterisks) {
    for (std::string_view code : codes) {
        const std::string_view title = extra.doggoSecrets(code);
        const std::size_t lineBreak = title.find('\n');
        ASSERT_NE(lineBreak, std::string_view::npos) << code;
        // The second search starts just after the first break, so finding nothing means the title
        // has exactly two lines.
        EXPECT_EQ(title.find('\n', lineBreak + 1), std::string_view::npos) << code;
        const std::string_view second = title.substr(lineBreak + 1);
        // Three bytes are two asterisks with something between them. A second line of just "*"
        // would otherwise satisfy both the front and the back check.
        ASSERT_GE(second.size(), 3u) << code;
        EXPECT_EQ(second.front(), '*') << code;
        EXPECT_EQ(second.back(), '*') << code;
    }
}

} // namespace
} // namespace paw::test
