/*
 * Tests a dropdown by tapping it open, picking an item and checking value, caption and the change
 * events heard. The list exists in the hierarchy just while it is open, so items are looked up by
 * path, and a null result also proves that it has closed.
 */
#include "UiFixture.hpp"

#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"

using namespace paw::engine;

namespace {

struct UiDropdown : paw::engine::test::UiFixture {
    GameObject& dropdownObject = element("Language", {500, 500, 200, 40});
    Dropdown& dropdown = dropdownObject.addComponent<Dropdown>();
    Text& caption = element("Label", {500, 500, 200, 40}, &dropdownObject).addComponent<Text>();
    std::vector<int> heard;

    UiDropdown() {
        dropdown.setCaptionText(&caption);
        dropdown.setOptions({"English", "Deutsche", "Française", "Española"});
        // Added after the options are set, so nothing from the setup ends up in the heard values.
        dropdown.onValueChanged().addListener(dropdown, [this](int v) { heard.push_back(v); });
    }
    // Items are named by index and option text. Gives null when the list is closed.
    GameObject* item(const std::string& name) { return world.find("/Canvas/Language/Dropdown List/" + name); }
};

TEST_F(UiDropdown, PickingAnOptionSetsTheValueAndClosesTheList) {
    EXPECT_EQ(caption.text(), "English");
    tap(dropdownObject);
    ASSERT_TRUE(dropdown.isExpanded());
    GameObject* french = item("Item 2: Française");
    ASSERT_NE(french, nullptr);
    // The items hang below the dropdown, one dropdown height each.
    EXPECT_EQ(UiQuery::screenCenterOf(*french), (Vector2{600, 500 - 2 * 40 - 20}));

    tap(*french);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text(), "Française");
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(item("Item 2: Française"), nullptr);
    EXPECT_EQ(heard, (std::vector<int>{2}));
}

TEST_F(UiDropdown, SecondClickClosesAndValuesStayInRange) {
    tap(dropdownObject);
    tap(dropdownObject);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(item("Item 0: English"), nullptr);

    dropdown.setValue(9);
    // With four options, 9 is clamped to the last index, 3.
    EXPECT_EQ(dropdown.value(), 3);
    // Shortening the list clamps the value from 3 to 0, and listeners hear of this just as they do
    // of setValue.
    dropdown.setOptions({"English"});
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text(), "English");
    EXPECT_EQ(heard, (std::vector<int>{3, 0}));
}

} // namespace
