/*
 * Checks the two ways of colouring the pet's background: numbered presets, kept in the preferences
 * under "Pcolor", and three sliders for red, green and blue. Both write to the one SpriteRenderer
 * that the fixture creates, and the tests read the colour back from it.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/pet/changelCollor.hpp"
#include "game/pet/colorSetBackLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

struct BackgroundColours : ::testing::Test {
    TestGame game;
    // Must stay below game: members are initialised in order of declaration, and this one needs
    // the game's world.
    engine::SpriteRenderer& background =
        game.world().createObject("background").addComponent<engine::SpriteRenderer>();
};

TEST_F(BackgroundColours, PresetsTintTheBackgroundAndAnyNumberIsKept) {
    game.preferences().setInt("Pcolor", 3);
    engine::GameObject& holder = game.world().createObject("presets");
    // Switched off first, so that the component is enabled, and reads the saved 3, only after
    // spriteBackground is set.
    holder.setActive(false);
    auto& presets = holder.addComponent<changelCollor>();
    presets.spriteBackground = &background;
    holder.setActive(true);
    EXPECT_EQ(background.color(), (engine::Color{250 / 255.0f, 177 / 255.0f, 160 / 255.0f, 1}))
        << "read at enable";
    presets.onSliderChangeCollor(1);
    EXPECT_EQ(background.color(), engine::Color::white());
    presets.onSliderChangeCollor(5);
    EXPECT_EQ(background.color(), (engine::Color{99 / 255.0f, 110 / 255.0f, 114 / 255.0f, 1}));
    presets.onSliderChangeCollor(9);
    EXPECT_EQ(background.color(), (engine::Color{99 / 255.0f, 110 / 255.0f, 114 / 255.0f, 1}))
        << "9 keeps the colour";
    EXPECT_EQ(game.preferences().getInt("Pcolor"), 9) << "and is written all the same";
}

TEST_F(BackgroundColours, SlidersTakeTheLowEightBitsOfTheirWholeValue) {
    auto& logic = game.world().createObject("sliders").addComponent<colorSetBackLogic>();
    logic.sprite = &background;
    engine::Slider* sliders[3];
    for (int i = 0; i < 3; ++i)
        sliders[i] =
            &game.world().createUIObject("slider" + std::to_string(i)).addComponent<engine::Slider>();
    logic.sliderGetR = sliders[0];
    logic.sliderGetG = sliders[1];
    logic.sliderGetB = sliders[2];
    // The range has to reach past 255, so that the sliders can hold 256 and 300.
    for (engine::Slider* s : sliders)
        s->setMaxValue(1000);
    sliders[0]->setValue(255.9f);
    sliders[1]->setValue(256);
    sliders[2]->setValue(300);
    logic.onChangedSlider();
    // 255.9 is cut to 255, which gives 1; 256 is 0x100 with low bits 0; 300 - 256 leaves 44.
    EXPECT_EQ(background.color(), (engine::Color{1, 0, 44 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(colorSetBackLogic::channelOf(-1), 1) << "the bits of -1 are all set";
}

} // namespace
} // namespace paw::test
