#include "tests/engine/ui/UiFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/SpriteRenderer.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::PointerLog;

namespace {

struct UiMousePick : paw::engine::test::UiFixture {
    Calls ballCalls, otherCalls;
    GameObject& ball = sprite("Ball", {2, 1, 0}, ballCalls);
    GameObject& other = sprite("Other", {-4, -2, 0}, otherCalls);

    UiMousePick() {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag(std::string(Camera::mainCameraTag));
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
        return ballCalls.empty() == topCalls.empty() ? "both or none" : ballCalls.empty() ? "top" : "ball";
    };

    EXPECT_STREQ(pressedObject(), "top") << "same order and depth: the later object";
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
    element("Panel", {at.x - 5, at.y - 5, 10, 10}).addComponent<PointerLog>(uiCalls);
    tap(at);
    EXPECT_TRUE(ballCalls.empty());
    EXPECT_EQ(uiCalls, (Calls{"down", "up", "click"}));
}

TEST_F(UiMousePick, PickerCanBeReplaced) {
    world.eventSystem().setWorldPicker([&](Vector2) { return &other; });
    tap(UiQuery::screenCenterOf(ball));
    EXPECT_TRUE(ballCalls.empty());
    EXPECT_EQ(otherCalls, (Calls{"mouseDown", "mouseUp"}));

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
    Rect b = s.bounds();
    EXPECT_NEAR(b.x, 0, 1e-5);
    EXPECT_NEAR(b.y, -1, 1e-5);
    EXPECT_NEAR(b.width, 2, 1e-5);
    EXPECT_NEAR(b.height, 4, 1e-5);
}

} // namespace
