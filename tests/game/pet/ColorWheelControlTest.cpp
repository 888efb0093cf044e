/*
 * Checks the colour wheel: a hue ring (outer) and a square (inner) are combined by updateColor
 * into Selection, and PickColor goes the other way. The result is sent to the room or, in the
 * multiplayer scene, to the arena as a packed 32-bit colour. The Wheel fixture builds a wheel tied
 * to an inactive room and runs one frame, so each test begins with a started wheel.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/pet/ColorWheelControl.hpp"
#include "game/pet/YourRoomLogic.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace paw::test {
namespace {

using engine::Color;

// Compared channel by channel with a small tolerance, as the hue is worked out in floats from an
// angle.
void expectColor(Color c, Color want) {
    EXPECT_NEAR(c.r, want.r, 1e-5f);
    EXPECT_NEAR(c.g, want.g, 1e-5f);
    EXPECT_NEAR(c.b, want.b, 1e-5f);
    EXPECT_NEAR(c.a, want.a, 1e-5f);
}

struct Wheel : ::testing::Test {
    TestGame game;
    ColorWheelControl* wheel = nullptr;
    YourRoomLogic* room = nullptr;

    void SetUp() override {
        engine::GameObject& w = game.world().createUIObject("ColorWheel");
        // Deliberately not square: the start must raise the height from 200 to 300, which makes
        // halfSize 150.
        w.getComponent<engine::RectTransform>()->setSizeDelta({300, 200});
        wheel = &w.addComponent<ColorWheelControl>();
        // The room stays off, as the home keeps it away from your room: the wheel only sends it colours.
        engine::GameObject& roomObject = game.world().createObject("YourRoom");
        roomObject.setActive(false);
        room = &roomObject.addComponent<YourRoomLogic>();
        wheel->yourRoomLogicS = room;
        game.frame();
    }
    // The instance pointer is static and outlives the test, while the arena belongs to this test's
    // world, so it is cleared.
    void TearDown() override { GameLogicMultiplayer::instance = nullptr; }
};

TEST_F(Wheel, StartsSquareWithTheColourBlue) {
    EXPECT_FLOAT_EQ(wheel->RectTrans->sizeDelta().y, 300);
    EXPECT_FLOAT_EQ(wheel->halfSize, 150);
    expectColor(wheel->Selection, {0, 0, 1, 1});
}

TEST_F(Wheel, RingAndSquareMakeTheColour) {
    struct Case {
        // The ring's angle in radians: 0 is red, 2.0943952 (a third of a turn) green and 4.1887903
        // (two thirds) blue.
        float outer;
        // x fades the hue to white and y darkens it to black, so {0.5, 0} on red gives {1, 0.5,
        // 0.5}.
        engine::Vector2 inner;
        Color want;
    } cases[] = {
        {0, {0, 0}, {1, 0, 0, 1}},          {0, {1, 0}, {1, 1, 1, 1}},
        {0, {0, 1}, {0, 0, 0, 1}},          {2.0943952f, {0, 1}, {0, 0, 0, 1}},
        {2.0943952f, {0, 0}, {0, 1, 0, 1}}, {4.1887903f, {0, 0}, {0, 0, 1, 1}},
        {0, {0.5f, 0}, {1, 0.5f, 0.5f, 1}}, {0, {5, -3}, {1, 1, 1, 1}}, // limited to 0..1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " " << c.inner.x << "," << c.inner.y);
        wheel->outer = c.outer;
        wheel->inner = c.inner;
        wheel->updateColor();
        expectColor(wheel->Selection, c.want);
    }
}

TEST_F(Wheel, NothingIsSentBeforeTheFirstTouchOrWhileTheColourStaysTheSame) {
    wheel->outer = 0;
    wheel->inner = {0, 0};
    wheel->updateColor();
    expectColor(room->colorPass, {1, 1, 1, 1});

    wheel->onClickInner();
    game.frame(); // the pointer has not moved: the square is at its middle
    expectColor(room->colorPass, wheel->Selection);
    EXPECT_NEAR(wheel->inner.x, 0.5f, 1e-6f);
    // A marker colour the wheel would not choose: if it sent its unchanged colour again, the
    // marker would be overwritten.
    room->colorPass = {0.1f, 0.1f, 0.1f, 1};
    game.frame();
    game.frame();
    expectColor(room->colorPass, {0.1f, 0.1f, 0.1f, 1});
}

TEST_F(Wheel, TheArenaGetsThirtyTwoBitColoursRoundedHalfToEven) {
    // 0.5 * 255 is 127.5, which rounds to the even 128, or 0x80; red takes the highest byte and
    // alpha the lowest.
    EXPECT_EQ(ColorWheelControl::toColor32({0.5f, 0, 1, 1}), 0x8000FFFFu);
    GameLogicMultiplayer& arena = game.world().createObject("arena").addComponent<GameLogicMultiplayer>();
    GameLogicMultiplayer::instance = &arena;
    wheel->selectCurrentSceneGet = ColorWheelControl::multiplayerScene;
    // Set by hand because no touch comes first in this test, and without one the wheel sends
    // nothing.
    wheel->changedIt = true;
    wheel->outer = 0;
    wheel->inner = {0.5f, 0};
    wheel->updateColor();
    // Red faded halfway is {1, 0.5, 0.5, 1}, packed as FF, 80, 80, FF.
    EXPECT_EQ(arena.chosenColor, 0xFF8080FFu);
    expectColor(room->colorPass, {1, 1, 1, 1}); // the room hears nothing in the arena's mode
}

TEST_F(Wheel, PickColorSetsTheWheelFromAColour) {
    wheel->PickColor({1, 0, 0, 1});
    EXPECT_NEAR(wheel->outer, 0, 1e-6f);
    EXPECT_NEAR(wheel->inner.x, 0, 1e-6f);
    EXPECT_NEAR(wheel->inner.y, 0, 1e-6f);
    wheel->PickColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(wheel->inner.x, 1) << "a grey has no hue: the square goes white";
    EXPECT_FLOAT_EQ(wheel->inner.y, 0.5f);
    wheel->PickColor({0, 1, 0, 1});
    EXPECT_NEAR(wheel->outer, 2 * std::numbers::pi_v<float> / 3, 1e-5f);
}

} // namespace
} // namespace paw::test
