/*
 * Checks which object receives a press: a UI element, the world sprite under the pointer, or
 * whatever a replacement picker returns. The fixture places two sprites and a main camera, and the
 * tests press at screen points worked out from the sprites' centres. Each PointerLog writes to its
 * own list, where world objects get mouseDown and mouseUp, and UI elements get down, up and click.
 */
#include "tests/engine/ui/UiFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/SpriteRenderer.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::PointerLog;

namespace {

struct UiMousePick : paw::engine::test::UiFixture {
    // Declared before the sprites, whose initialisers hand these lists on by reference.
    Calls ballCalls, otherCalls;
    GameObject& ball = sprite("Ball", {2, 1, 0}, ballCalls);
    GameObject& other = sprite("Other", {-4, -2, 0}, otherCalls);

    UiMousePick() {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag(std::string(Camera::mainCameraTag));
        // Looks at the sprites at z 0 from z -10, so a greater z lies farther away.
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
    }
    GameObject& sprite(const char* name, Vector3 at, Calls& calls) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<SpriteRenderer>().setSize({1, 1});
        o.addComponent<PointerLog>(calls);
        return o;
    }
};

TEST_F(UiMousePick, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    press(UiQuery::screenCenterOf(ball));
    EXPECT_EQ(ballCalls, (Calls{"mouseDown"}));
    move(UiQuery::screenCenterOf(other));
    // The other sprite is under the pointer now, but the release follows the object that took the
    // press.
    release(UiQuery::screenCenterOf(other));
    EXPECT_EQ(ballCalls, (Calls{"mouseDown", "mouseUp"}));
    EXPECT_TRUE(otherCalls.empty());

    press(UiQuery::screenCenterOf(ball), 1);
    release(UiQuery::screenCenterOf(ball), 1);
    EXPECT_EQ(ballCalls.size(), 2u) << "only the mouse (pointer 0) presses world objects";
}

TEST_F(UiMousePick, TopmostSpriteTakesThePress) {
    Calls topCalls;
    GameObject& top = sprite("Top", {2, 1, 0}, topCalls);
    const Vector2 at = UiQuery::screenCenterOf(ball);
    auto pressedObject = [&] {
        ballCalls.clear(), topCalls.clear();
        tap(at);
        // A press that reaches both sprites or neither gives a text that no check below expects,
        // so each check also proves that exactly one was hit.
        return ballCalls.empty() == topCalls.empty() ? "both or none" : ballCalls.empty() ? "top" : "ball";
    };

    EXPECT_STREQ(pressedObject(), "top") << "same order and depth: the later object";
    // One unit farther from the camera than the ball, which stays at z 0.
    top.transform().setPosition({2, 1, 1});
    EXPECT_STREQ(pressedObject(), "ball") << "nearer the camera";
    top.getComponent<SpriteRenderer>()->setSortingOrder(1);
    EXPECT_STREQ(pressedObject(), "top") << "a higher sorting order beats depth";
    top.getComponent<SpriteRenderer>()->setEnabled(false);
    EXPECT_STREQ(pressedObject(), "ball") << "a hidden sprite is not there";
}

TEST_F(UiMousePick, UiAboveTheWorldTakesThePressInstead) {
    Vector2 at = UiQuery::screenCenterOf(ball);
    Calls uiCalls;
    // Ten units square around the ball's screen point, so the tap lies over both.
    element("Panel", {at.x - 5, at.y - 5, 10, 10}).addComponent<PointerLog>(uiCalls);
    tap(at);
    EXPECT_TRUE(ballCalls.empty());
    EXPECT_EQ(uiCalls, (Calls{"down", "up", "click"}));
}

TEST_F(UiMousePick, PickerCanBeReplaced) {
    // This picker ignores the point, so a tap on the ball goes to the other sprite.
    world.eventSystem().setWorldPicker([&](Vector2) { return &other; });
    tap(UiQuery::screenCenterOf(ball));
    EXPECT_TRUE(ballCalls.empty());
    EXPECT_EQ(otherCalls, (Calls{"mouseDown", "mouseUp"}));

    // A null picker turns world picking off: the tap on the other sprite adds nothing, and the
    // count stays at the two calls from before.
    world.eventSystem().setWorldPicker(nullptr);
    tap(UiQuery::screenCenterOf(other));
    EXPECT_EQ(otherCalls.size(), 2u);
}

TEST_F(UiMousePick, BoundsFollowPositionRotationAndScale) {
    GameObject& holder = world.createObject("Holder");
    holder.transform().setLocalScale({2, 2, 1});
    holder.transform().setPosition({1, 1, 0});
    GameObject& plank = world.createObject("Plank", &holder.transform());
    auto& s = plank.addComponent<SpriteRenderer>();
    s.setSize({2, 1});
    plank.transform().setLocalRotationZ(90);
    // The 2 by 1 plank becomes 4 by 2 under the holder's scale, and the quarter turn makes it 2
    // wide and 4 high. Around the centre (1, 1) that puts the corner at 1 - 1 = 0 and 1 - 2 = -1.
    Rect b = s.bounds();
    EXPECT_NEAR(b.x, 0, 1e-5);
    EXPECT_NEAR(b.y, -1, 1e-5);
    EXPECT_NEAR(b.width, 2, 1e-5);
    EXPECT_NEAR(b.height, 4, 1e-5);
}

// A layer that seals the screen: presses outside its tree are eaten, its own buttons and the
// world under no UI still answer, and lifting the scope gives everything back.
TEST_F(UiMousePick, APressScopeRefusesTheUiOutsideItButNotTheWorld) {
    Calls outsideCalls, insideCalls;
    GameObject& outside = element("Outside", {0, 0, 200, 100});
    outside.addComponent<PointerLog>(outsideCalls);
    GameObject& layer = element("Layer", {300, 0, 400, 100});
    // Takes the layer's own image out of raycasts, so within the layer only Inside answers a
    // press.
    layer.getComponent<Image>()->setRaycastTarget(false);
    GameObject& inside = element("Inside", {320, 10, 100, 50}, &layer);
    inside.addComponent<PointerLog>(insideCalls);

    world.eventSystem().setPressScope(&layer);
    tap(outside);
    tap(inside);
    tap(UiQuery::screenCenterOf(ball));
    EXPECT_TRUE(outsideCalls.empty());
    EXPECT_EQ(insideCalls, (Calls{"down", "up", "click"}));
    EXPECT_EQ(ballCalls, (Calls{"mouseDown", "mouseUp"})) << "a press on no UI still reaches the world";

    // Destroying the layer doesn't lift the scope, so code that removes a layer must clear the
    // scope too, or the UI stays shut.
    world.destroy(layer);
    world.tick(frame);
    tap(outside);
    EXPECT_TRUE(outsideCalls.empty()) << "a scope whose layer is gone seals everything";

    world.eventSystem().clearPressScope();
    tap(outside);
    EXPECT_EQ(outsideCalls, (Calls{"down", "up", "click"}));
}

} // namespace
