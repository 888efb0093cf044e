/*
 * Checks that a slider and a toggle turn pointer input and setter calls into values, and that
 * listeners hear changes only. Both tests collect the reported values in a vector and compare the
 * whole sequence at the end, so an extra or missing call fails even when the final value is right.
 */
#include "UiFixture.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

using namespace paw::engine;

namespace {

struct UiSlider : paw::engine::test::UiFixture {
    // 200 pixels wide from x = 100: each pixel is 0.05 of the 0..10 range.
    GameObject& sliderObject = element("Volume", {100, 100, 200, 20});
    Slider& slider = sliderObject.addComponent<Slider>();
    std::vector<float> heard;

    UiSlider() {
        slider.setMaxValue(10);
        slider.onValueChanged().addListener(slider, [this](float v) { heard.push_back(v); });
    }
};

TEST_F(UiSlider, PressAndDragSetTheValueClampedToTheRange) {
    // 50 pixels from the left edge times 0.05 is 2.5.
    press({150, 110});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    move({155, 110});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f) << "under the drag threshold";
    move({250, 130});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f) << "only the position along the slider counts";
    move({900, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    move({-50, 110});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    release({-50, 110});
    move({250, 110});
    EXPECT_FLOAT_EQ(slider.value(), 0) << "a released slider ignores the pointer";
    // The move below the threshold and the one after the release add no entry.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10, 0}));
}

TEST_F(UiSlider, ValueIsClampedAndRoundedWhenSet) {
    slider.setValue(42);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // The value is 10 and already whole, so this switch reports nothing.
    slider.setWholeNumbers(true);
    slider.setValue(2.5f);
    EXPECT_FLOAT_EQ(slider.value(), 2) << "halves go to the even neighbour";
    press({181, 110}); // 4.05
    EXPECT_FLOAT_EQ(slider.value(), 4);
    release({181, 110});
    // The value 4 no longer fits, so the clamp to 3 counts as a change and is heard, unlike the
    // silent set to 1 below.
    slider.setMaxValue(3);
    EXPECT_FLOAT_EQ(slider.value(), 3) << "a smaller range pulls the value in";
    slider.setValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<float>{10, 2, 4, 3}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f / 3.0f);
}

TEST_F(UiSlider, NotInteractableIgnoresThePointer) {
    slider.setInteractable(false);
    press({150, 110});
    move({250, 110});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST(UiToggle, ClickFlipsAndReportsTheState) {
    struct Scene : paw::engine::test::UiScene {
        GameObject& box = element("Shadows", {10, 10, 40, 40});
        Toggle& toggle = box.addComponent<Toggle>();
    } s;
    std::vector<bool> heard;
    s.toggle.onValueChanged().addListener(s.toggle, [&](bool on) { heard.push_back(on); });
    ASSERT_TRUE(s.toggle.isOn());

    s.tap(s.box);
    EXPECT_FALSE(s.toggle.isOn());
    s.tap(s.box);
    s.toggle.setIsOn(true); // no change, no call
    // Turns the toggle off silently. The last tap would flip it on again if it were not for the
    // switch to not interactable, and the two entries in the list come from the first two taps.
    s.toggle.setIsOnWithoutNotify(false);
    s.toggle.setInteractable(false);
    s.tap(s.box);
    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace
