/*
 * Checks how the privacy text is cut into eight pages and how its window turns them. The cutting
 * and the choice of a language's text are tested as plain functions, while the window test boots
 * the splash and opens the real page. There the loaded text is replaced by one of known length, so
 * each page can be compared exactly.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/gate/privacyPolicyLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw::test {
namespace {

// Here n counts letters, not bytes: 100 times "ü" is 200 bytes in UTF-8.
std::string characters(int n, std::string_view letter) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += letter;
    return s;
}

// Eight parts: seven of L / 8 characters, the last with the rest; none splits a letter.
TEST(PrivacyPages, EightHundredThreeCharactersMakeSevenPagesOfHundredAndALastOfHundredThree) {
    for (std::string_view letter : {"a", "ü"}) {
        std::string text;
        // 803 / 8 is 100 with 3 left over, so the last page has 103 characters. Neighbouring pages
        // use different letters, so a cut that is off by one puts a wrong character on a page, and
        // with "ü" a cut made by bytes would miss as well.
        for (int page = 1; page <= 8; ++page)
            text += characters(page == 8 ? 103 : 100, page % 2 ? letter : "-");
        std::string joined;
        for (int page = 1; page <= 8; ++page) {
            const std::string part = privacyPolicyLogic::pagePart(text, page);
            EXPECT_EQ(part, characters(page == 8 ? 103 : 100, page % 2 ? letter : "-")) << letter << page;
            joined += part;
        }
        // Joined again, the pages have to give the whole text, with nothing lost or repeated at a
        // cut.
        EXPECT_EQ(joined, text);
    }
}

struct PrivacyWindow : StartupFixture {};

TEST_F(PrivacyWindow, OpensOnPageOneAfterTheIntroductionAndWrapsAfterPageEight) {
    boot();
    runUntil([this] { return splash() && splash()->CanvasCoins; });
    splash()->onOpenTermsAndConditions();
    game.frame();
    auto& logic = *splash()->showTermsAndConditionsSet->getComponent<privacyPolicyLogic>();
    EXPECT_EQ(logic.readPath, "english_privacy");
    ASSERT_GT(logic.setTextContentBIGsave.size(), 800u) << "the shipped text was read";

    logic.setTextContentBIGsave = std::string(803, 'x');
    // The page on screen was built from the loaded text, so page 1 has to be set again after the
    // swap.
    logic.stringHandleAndSetPageText(1);
    const std::string intro(ReturnInfo::Instance()->languageClassExtra->policytextis("USA"));
    // The introduction stands in front of page 1 only; the pages in the loop below hold nothing
    // but their own part.
    EXPECT_EQ(logic.testTexter->text(), intro + "\n\n" + std::string(100, 'x'));
    EXPECT_TRUE(logic.PrivacyContent->activeSelf());
    for (int page = 2; page <= 8; ++page) {
        logic.onclickNextPage();
        EXPECT_EQ(logic.testTexter->text(), std::string(page == 8 ? 103 : 100, 'x')) << page;
        EXPECT_FALSE(logic.PrivacyContent->activeSelf());
    }
    logic.onclickNextPage();
    EXPECT_EQ(logic.countPage, 1);
    EXPECT_TRUE(logic.PrivacyContent->activeSelf());
}

TEST(PrivacyPages, EachLanguageHasItsTextAndAnyOtherReadsEnglish) {
    EXPECT_EQ(privacyPolicyLogic::resourceFor("GERMAN"), "german_privacy");
    EXPECT_EQ(privacyPolicyLogic::resourceFor("FRANCE"), "france_privacy");
    EXPECT_EQ(privacyPolicyLogic::resourceFor("MEXICO"), "mexico_privacy");
    EXPECT_EQ(privacyPolicyLogic::resourceFor("ITALY"), "english_privacy");
}

} // namespace
} // namespace paw::test
