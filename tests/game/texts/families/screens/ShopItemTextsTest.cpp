/*
 * Checks the names the shop shows for items, pages and kinds in four languages, above all where a
 * number has no entry of its own. Each lookup has its own fallback, and several results stay
 * English whatever the code is. The two text classes hold no state that the tests set, so each
 * check is a single call with the code as its first argument.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::array<std::string_view, 4> codes{"USA", "GERMAN", "FRANCE", "MEXICO"};

struct ShopItemTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// Some of these numbers are direct neighbours of named items: 124 comes just before the energy bar
// at 125, and 712 just after the wallpaper at 711. They fail when a range grows by one.
TEST_F(ShopItemTexts, AnItemWithoutANameIsAGoodBoyTreatInEveryLanguage) {
    for (std::string_view code : codes)
        for (int item : {300, 311, 400, 411, 500, 503, 9000, 9900, 124, 0, 712, 921})
            EXPECT_EQ(extra.itemSpecificNamesBuy(code, item), "Good Boy Treat :O") << code << " " << item;
}

TEST_F(ShopItemTexts, ItemsOfARangeShareTheirName) {
    struct Case {
        int item;
        std::string_view english;
        std::string_view german;
    };
    // Equal English and German columns are expected values, not gaps in the table: "Sleep mask"
    // and "Vitamin Water" read the same in both languages.
    const Case cases[] = {
        {1, "Sleep mask", "Sleep mask"},
        {6, "Sleep mask", "Sleep mask"},
        {43, "Vitamin Water", "Vitamin Water"},
        {125, "Energy Bar", "Energieriegel"},
        {145, "Health kit", "Gesundheits-Kit"},
        {205, "Shampoo", "Fellshampoo"},
        {605, "Catcher", "Kescher"},
        {711, "Wallpaper", "Tapete"},
        {815, "Carpet", "Teppich"},
        {1011, "Toys :)", "Spielzeug :)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extra.itemSpecificNamesBuy("USA", c.item), c.english) << c.item;
        EXPECT_EQ(extra.itemSpecificNamesBuy("GERMAN", c.item), c.german) << c.item;
    }
}

TEST_F(ShopItemTexts, ShopPagesOutsideTheShopAndWithoutASubPage) {
    for (std::string_view code : codes) {
        // 10 is still a page, as the last check of this test shows, so 11 is the first number past
        // the end.
        for (int kind : {-1, 11})
            EXPECT_EQ(extra.storeName(code, kind, 0), "Living Room") << code << " " << kind;
        // The pages in this block read the same for all four codes, unlike sub pages 0 and 6 of
        // kind 8 further down, which are translated.
        EXPECT_EQ(extra.storeName(code, 3, 7), "Food\nCandy :)") << code;
        EXPECT_EQ(extra.storeName(code, 3, 1), "Food-Meats") << code;
        EXPECT_EQ(extra.storeName(code, 1, 0), "Sleep Accessories") << code;
        EXPECT_EQ(extra.storeName(code, 8, 3), "Garden :)") << code;
        EXPECT_EQ(extra.storeName(code, 8, 8), "Extra :)") << code;
    }
    EXPECT_EQ(extra.storeName("GERMAN", 8, 0), "Garten :)");
    EXPECT_EQ(extra.storeName("FRANCE", 8, 6), "Papillons");
    EXPECT_EQ(extra.storeName("MEXICO", 10, 0), "Juguetes :)");
}

TEST_F(ShopItemTexts, CarePagesKeepTheirEnglishPrefix) {
    // The words before the dash stay English and only the part behind it follows the code.
    EXPECT_EQ(extra.storeName("GERMAN", 4, 0), "Hygiene Accessories-Shampoo");
    EXPECT_EQ(extra.storeName("FRANCE", 5, 0), "Hygiene Accessories-Dentifrice");
    EXPECT_EQ(extra.storeName("MEXICO", 6, 0), "Health Accessories-Botiquín de salud");
    EXPECT_EQ(extra.storeName("GERMAN", 7, 0), "Health Accessories-Flohspray");
}

TEST_F(ShopItemTexts, KindAndSubKindNamesFallBackAsTheShopNeeds) {
    EXPECT_EQ(extra.subITemNamesGeneral("FRANCE", 10), "Meat");
    EXPECT_EQ(extra.subITemNamesGeneral("GERMAN", 0), "Meat");
    EXPECT_EQ(extra.subITemNamesGeneral("GERMAN", 11), "Deko");
    // The two lookups number their kinds differently: 11 is decoration in the one above and toys
    // in this one.
    EXPECT_EQ(extra.itemGeneralNamesBuy("MEXICO", 11), "Juguetes :)");
    EXPECT_EQ(extra.itemGeneralNamesBuy("MEXICO", 3), "Food");
    EXPECT_EQ(extra.lockedFeatureTranslate("GERMAN", 7), "ODER");
    // The blank at the end is part of the text, as it is in "Acheter " below, so trimming either
    // one fails.
    EXPECT_EQ(extra.lockedFeatureTranslate("USA", 2), "Reach Level ");
    EXPECT_EQ(change.buyWord("FRANCE"), "Acheter ");
}

} // namespace
} // namespace paw::test
