/*
 * Checks the consent, policy and advert texts, mainly for structure that has to survive
 * translation. The policy is cut into blocks by blocksOf so that certain facts can be looked up at
 * a fixed place in each language, the terms are matched against the accept button's own label, and
 * the numbered texts are tried inside and outside their ranges.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

constexpr std::string_view known[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct AdsConsentTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// Splits at blank lines: "a\n\nb" gives "a" and "b", and a text without a blank line comes back as
// one block, even when empty. The blocks are views into the argument, so the caller has to keep
// the text alive while using them.
std::vector<std::string_view> blocksOf(std::string_view text) {
    std::vector<std::string_view> blocks;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find("\n\n", at);
        // When no separator is left, end is npos and the length becomes huge; substr cuts it off
        // at the end of the text, which yields the last block.
        blocks.push_back(text.substr(at, end - at));
        if (end == std::string_view::npos) return blocks;
        at = end + 2;
    }
}

TEST_F(AdsConsentTexts, ThePolicyIntroductionHasItsSevenBlocksInEveryLanguage) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // Kept in a named string because the blocks point into it.
        const std::string text = extra.policytextis(code);
        const std::vector<std::string_view> blocks = blocksOf(text);
        // The test has to stop on a wrong count, since blocks 1, 4 and 5 are read by index below.
        ASSERT_EQ(blocks.size(), 7u);
        for (std::string_view block : blocks) {
            EXPECT_FALSE(block.empty());
            // A run of three line breaks would leave one at the start of the next block, and this
            // is where it shows.
            EXPECT_NE(block.front(), '\n');
            EXPECT_NE(block.back(), '\n');
            EXPECT_NE(block.front(), ' ');
            EXPECT_NE(block.back(), ' ');
        }
        // The thanks open it and one line leads over to the offline policy below.
        EXPECT_EQ(blocks.front().find('\n'), std::string_view::npos);
        EXPECT_EQ(blocks.back().find('\n'), std::string_view::npos);
        // It names the real save folder and the support address of the settings.
        EXPECT_NE(blocks[1].find("~/.local/share/pawville"), std::string_view::npos);
        EXPECT_NE(blocks[1].find("--data-dir"), std::string_view::npos);
        // The cloud account lives in the desktop's shared folder.
        EXPECT_NE(blocks[4].find("pawville-cloud"), std::string_view::npos);
        EXPECT_NE(blocks[4].find("--cloud"), std::string_view::npos);
        // The address is taken from the constant, so changing it there without updating the policy
        // in each language fails. The final full stop is part of the match.
        EXPECT_TRUE(blocks[5].ends_with(std::string(CoreScreenTextsChange::supportAddress) + "."));
    }
    const std::string englishText = extra.policytextis("USA");
    const std::vector<std::string_view> english = blocksOf(englishText);
    EXPECT_EQ(english.front(), "Thank you for downloading our game!");
    EXPECT_EQ(english.back(), "Below is our offline privacy policy.");
    // Codes are case-sensitive: "usa" is unknown and gets an empty policy.
    EXPECT_EQ(extra.policytextis("usa"), "");
}

TEST_F(AdsConsentTexts, TheTermsTextNamesTheAcceptButton) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // Reading the label instead of repeating it means that a renamed button fails unless both
        // sentences are changed with it.
        const std::string_view accept = extra.accept(code);
        EXPECT_NE(extra.bychoosing(code).find(accept), std::string_view::npos);
        EXPECT_NE(extra.bychoosingAge(code).find(accept), std::string_view::npos);
    }
    EXPECT_EQ(extra.important("USA"), "Important!");
    EXPECT_EQ(extra.important("FRANCE"), "Important\u00A0!");
}

// Offer 3 is also the fallback for other numbers, whereas the two watchAdd functions return an
// empty string outside their ranges.
TEST_F(AdsConsentTexts, NumberedOffersGiveTheirDefaults) {
    EXPECT_EQ(extra.doyouwanttowatch("USA", 3), "Try again?\n(Watch Ad)");
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        const std::string_view retry = extra.doyouwanttowatch(code, 3);
        EXPECT_NE(extra.doyouwanttowatch(code, 1), retry);
        EXPECT_NE(extra.doyouwanttowatch(code, 2), retry);
        for (int other : {0, 4, -1})
            EXPECT_EQ(extra.doyouwanttowatch(code, other), retry) << other;
        for (int other : {0, 3}) {
            EXPECT_EQ(extra.watchAddColor(code, other), "") << other;
            EXPECT_EQ(extra.watchAddRandomE(code, other), "") << other;
        }
    }
}

// Texts 1 and 2 enclose a count and carry the blanks on both sides themselves, so 3 is inserted
// without any: "Click 3 more times to exit Child mode".
TEST_F(AdsConsentTexts, TheKidModeCountStandsBetweenItsTwoTexts) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        const std::string_view before = change.toastyChild(code, 1);
        const std::string_view after = change.toastyChild(code, 2);
        ASSERT_FALSE(before.empty());
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(before.back(), ' ');
        EXPECT_EQ(after.front(), ' ');
        // Text 3 exists too but is no part of that sentence, so it is just required not to be
        // empty.
        EXPECT_NE(change.toastyChild(code, 3), "");
        for (int other : {0, 4, -1})
            EXPECT_EQ(change.toastyChild(code, other), "") << other;
    }
    EXPECT_EQ(std::string(change.toastyChild("USA", 1)) + "3" + std::string(change.toastyChild("USA", 2)),
              "Click 3 more times to exit Child mode");
}

} // namespace
} // namespace paw::test
