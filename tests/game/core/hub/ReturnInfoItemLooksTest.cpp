/*
 * Pins the lookup tables that turn an item number into a sprite name, tint, scale, level and
 * category. The functions under test are static and need neither a hub object nor a running game,
 * so plain TEST cases are enough. Item families are ranges of numbers, and many rows sit at the
 * edge of a range, where a shifted bound would show first.
 */
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// Red sits in the lowest byte and alpha, fixed at 255, in the highest, so rgb(255, 168, 1) gives
// 0xFF01A8FF. An argument above 255 would spill into the next channel.
constexpr ReturnInfo::Color32 rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16) | (0xFFu << 24);
}

// The number in a name counts within its family: 300 is flower1, so 311 is flower12. Odd spellings
// such as Turqey are part of the expected strings and must match letter for letter. Numbers
// outside the families, such as 0, 26 and 700, give noItemHere.
TEST(ItemLooks, SpriteNamesByFamily) {
    struct Row {
        int item;
        const char* name;
    };
    for (const Row& row :
         {Row{1, "Mask_1"},        Row{6, "Mask_6"},       Row{23, "Blanket_1"},  Row{45, "EnergyDrink"},
          Row{63, "Turqey"},       Row{84, "GreenPeas"},   Row{125, "energyBar"}, Row{143, "Magnifyglass"},
          Row{165, "toothbrush"},  Row{180, "spraycans"},  Row{205, "sponges"},   Row{300, "flower1"},
          Row{311, "flower12"},    Row{407, "butterfly"},  Row{503, "fertRad"},   Row{604, "showel"},
          Row{1000, "paperMilla"}, Row{1011, "canon"},     Row{9901, "Chick"},    Row{9902, "catyMessage"},
          Row{9996, "poopa"},      Row{700, "noItemHere"}, Row{26, "noItemHere"}, Row{0, "noItemHere"}})
        EXPECT_EQ(ReturnInfo::getItemImgName(row.item), row.name) << "item " << row.item;
    EXPECT_EQ(ReturnInfo::getEmojiImg(9000), "Emoji/A");
    EXPECT_EQ(ReturnInfo::getEmojiImg(9013), "Emoji/N");
    // One past the last letter gives an empty string, not the noItemHere of the item names.
    EXPECT_EQ(ReturnInfo::getEmojiImg(9014), "");
}

TEST(ItemLooks, TintsByLevelButterflyAndNaughtyColour) {
    struct Row {
        int item;
        ReturnInfo::Color32 color;
    };
    // Level alone does not fix the tint: 20 and 140 are both level 1 in ClassificationTests, yet
    // their colours differ.
    for (const Row& row :
         {Row{140, rgb(255, 168, 1)}, Row{20, rgb(116, 185, 255)}, Row{201, rgb(153, 255, 161)},
          Row{22, rgb(69, 247, 255)}, Row{182, rgb(146, 206, 255)}, Row{202, rgb(0, 200, 0)},
          Row{23, rgb(222, 179, 255)}, Row{164, rgb(255, 154, 150)}, Row{145, rgb(254, 255, 97)},
          Row{205, rgb(255, 94, 83)}, Row{3, rgb(255, 255, 255)}, Row{61, rgb(255, 255, 255)}})
        EXPECT_EQ(ReturnInfo::getItemColor(row.item), row.color) << "item " << row.item;
    EXPECT_EQ(ReturnInfo::getButColor(403), rgb(40, 153, 255));
    EXPECT_EQ(ReturnInfo::getButColor(411), rgb(255, 223, 0));
    EXPECT_EQ(ReturnInfo::getButColor(300), rgb(173, 200, 255));
    EXPECT_FLOAT_EQ(ReturnInfo::getButScale(411), 2.0f);
    EXPECT_FLOAT_EQ(ReturnInfo::getButScale(1), 0.8f);
    EXPECT_EQ(ReturnInfo::naughtyItemsColorGet(2), rgb(159, 116, 82));
    EXPECT_EQ(ReturnInfo::naughtyItemsColorGetWithInt(5), rgb(255, 133, 231));
    // A number without a colour gives opaque black, with alpha still 255.
    EXPECT_EQ(ReturnInfo::naughtyItemsColorGet(6), rgb(0, 0, 0));
}

TEST(ItemLooks, ClassificationTests) {
    struct Row {
        int item;
        bool consumable, appliable, levelled, skipped;
        int level;
    };
    // Level 0 means the item has no levels. The gift skip drops 20 and 140, both level 1, but
    // keeps 25, 163 and 205, which are higher levels.
    for (const Row& r : {Row{1, false, false, false, true, 0}, Row{3, false, false, false, false, 0},
                         Row{20, false, false, true, true, 1}, Row{25, false, false, true, false, 6},
                         Row{40, true, false, false, false, 0}, Row{124, true, false, false, false, 0},
                         Row{125, false, false, false, false, 0}, Row{140, true, true, true, true, 1},
                         Row{163, true, true, true, false, 4}, Row{205, true, true, true, false, 6},
                         Row{305, true, false, false, false, 0}, Row{411, true, false, false, false, 0},
                         Row{503, true, false, false, false, 0}, Row{600, false, false, false, false, 0},
                         Row{1000, false, false, false, false, 0}}) {
        EXPECT_EQ(ReturnInfo::isItemConsumable(r.item), r.consumable) << "item " << r.item;
        EXPECT_EQ(ReturnInfo::isItemConsumableAppliable(r.item), r.appliable) << "item " << r.item;
        EXPECT_EQ(ReturnInfo::itemHasLevelsOrNewConsumable(r.item), r.levelled) << "item " << r.item;
        EXPECT_EQ(ReturnInfo::itemGeneralSkipThisForSendGift(r.item), r.skipped) << "item " << r.item;
        EXPECT_EQ(ReturnInfo::getItemLevelNumber(r.item), r.level) << "item " << r.item;
    }
    for (int kind = 0; kind <= 10; ++kind) {
        // Kinds 4 to 7 have levels although their maximum number of items is 1, so neither answer
        // can be derived from the other.
        EXPECT_EQ(ReturnInfo::itemGeneralHasLevels(kind), kind <= 1 || (kind >= 4 && kind <= 7)) << kind;
        EXPECT_EQ(ReturnInfo::returnMaxNumberItems(kind), kind <= 1 ? 6 : 1) << kind;
    }
    EXPECT_TRUE(ReturnInfo::doesHaveSecondStat(2, 2));
    EXPECT_TRUE(ReturnInfo::doesHaveSecondStat(2, 6));
    EXPECT_FALSE(ReturnInfo::doesHaveSecondStat(2, 3));
    EXPECT_FALSE(ReturnInfo::doesHaveSecondStat(3, 2));
}

} // namespace
} // namespace paw::test
