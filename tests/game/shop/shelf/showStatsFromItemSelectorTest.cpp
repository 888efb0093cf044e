/*
 * Checks the chips that preview how an item changes the pet's needs: the bar's value, its colour
 * and the signed amount texts. A preview starts from the current need, adds each amount on top and
 * moves the chip from the pick holder to the show holder. unparentAllStats undoes this, so tests
 * call it first to begin from a clean preview. The pet's needs live in a shared save object and
 * are set before the preview reads them.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/shop/shelf/showStatsFromItemSelector.hpp"

namespace paw::test {
namespace {

// The channels are divided by 255 in float because the colours are compared for exact equality.
constexpr engine::Color kRed{255 / 255.0f, 119 / 255.0f, 114 / 255.0f, 1};
constexpr engine::Color kYellowGreen{228 / 255.0f, 253 / 255.0f, 80 / 255.0f, 1};
constexpr engine::Color kGreen{116 / 255.0f, 253 / 255.0f, 80 / 255.0f, 1};

struct Preview : ShopFixture {
    showStatsFromItemSelector& preview() { return *shelf().showStatsFromItemSelectorS; }
    static float bar(engine::GameObject& chip) {
        return chip.getComponentInChildren<engine::Slider>(true)->value();
    }
    static engine::Color fill(engine::GameObject& chip) {
        // The filled part of the bar lies three levels down, by first child each time, so a change
        // in the chip's layout breaks this path.
        return chip.child(0).child(0).child(0).getComponent<engine::Image>()->color();
    }
    // The amount texts, after the chip's own children.
    static std::vector<engine::GameObject*> texts(engine::GameObject& chip) {
        // Picked by name prefix, since a chip gets one such text for each amount added and also
        // has other children.
        std::vector<engine::GameObject*> out;
        for (size_t i = 0; i < chip.childCount(); ++i)
            if (chip.child(i).name().starts_with("showStatNmbrTxt")) out.push_back(&chip.child(i));
        return out;
    }
    static std::string textOf(engine::GameObject* t) { return t->getComponent<engine::Text>()->text(); }
    static float xOf(engine::GameObject* t) {
        // The cast holds for UI objects alone, whose transform is a RectTransform.
        return static_cast<engine::RectTransform&>(t->transform()).anchoredPosition().x;
    }
};

TEST_F(Preview, PorkRaisesFoodAndLowersHealth) {
    // Need 1 is food and need 5 is health, as the chips below show. Pork gives 40 + 7 = 47, inside
    // the yellow-green band, and 80 - 1 = 79, inside the green one.
    BetweenScenesSave::Instance()->setPetStatSolo(1, 40);
    BetweenScenesSave::Instance()->setPetStatSolo(5, 80);
    stock({{static_cast<int>(ReturnInfo::Items::Pork), 1}});
    preview().unparentAllStats();
    shelf().setShowSelectItemCorrect(0, 3);
    shelf().onItemClick();
    engine::GameObject& food = *preview().statFood;
    engine::GameObject& health = *preview().statHealth;
    EXPECT_FLOAT_EQ(bar(food), 47);
    EXPECT_EQ(fill(food), kYellowGreen);
    ASSERT_EQ(texts(food).size(), 1u);
    EXPECT_EQ(textOf(texts(food)[0]), "+7");
    EXPECT_FLOAT_EQ(bar(health), 79);
    EXPECT_EQ(fill(health), kGreen);
    EXPECT_EQ(textOf(texts(health)[0]), "-1");
    EXPECT_EQ(food.transform().parent(), &preview().statsShowHolder->transform());
    preview().unparentAllStats();
    // After the reset the chip is back under the pick holder and its bar drops from 47 to 40: the
    // preview left the bar's amount behind, whatever the item itself did.
    EXPECT_EQ(food.transform().parent(), &preview().statsPickHolder->transform());
    EXPECT_FLOAT_EQ(bar(food), 40) << "back to the current need";
}

TEST_F(Preview, TheColourTableSplitsAt45And75) {
    engine::Image image;
    // Each limit is tested from both sides: 44 is red and 45 yellow-green, 74 is still
    // yellow-green and 75 is green.
    for (auto [value, colour] : {std::pair{44, kRed}, std::pair{45, kYellowGreen},
                                 std::pair{74, kYellowGreen}, std::pair{75, kGreen}}) {
        showStatsFromItemSelector::setCollorForSlider(value, &image);
        EXPECT_EQ(image.color(), colour) << value;
    }
}

TEST_F(Preview, TheSameDrinkTwiceAddsUpWithTextsEightyFiveApart) {
    BetweenScenesSave::Instance()->setPetStatSolo(2, 10);
    preview().unparentAllStats();
    preview().addStatInfo(2, 12);
    preview().addStatInfo(2, 12);
    engine::GameObject& water = *preview().statWater;
    // The second drink builds on the first and not on the stored need: 10 + 12 + 12 = 34.
    EXPECT_FLOAT_EQ(bar(water), 34);
    const auto shown = texts(water);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(xOf(shown[1]) - xOf(shown[0]), 85);
    preview().addStatInfo(0, 5);
    EXPECT_EQ(texts(water).size(), 2u) << "need 0 shows nothing";
}

} // namespace
} // namespace paw::test
