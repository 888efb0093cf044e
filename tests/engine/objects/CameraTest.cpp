/*
 * Checks how an orthographic camera maps between world, viewport and screen, and which camera
 * counts as the main one. The conversion tests place a camera, work out the visible edges from its
 * size and the screen's shape, and compare points with a small tolerance. The main camera tests
 * switch, move and destroy tagged cameras, also in the middle of a frame, and expect
 * Camera::main() to follow immediately.
 */
#include "tests/engine/ui/UiFixture.hpp"

#include "engine/objects/Camera.hpp"

#include <functional>
#include <utility>

using namespace paw::engine;

namespace {

struct CameraFixture : ::testing::Test, paw::engine::test::DefaultScreen {
    World world;
    Camera& add(const char* name, bool tagged, Vector3 at = {}) {
        GameObject& o = world.createObject(name);
        if (tagged) o.setTag(std::string(Camera::mainCameraTag));
        o.transform().setPosition(at);
        return o.addComponent<Camera>();
    }
};

void expectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST_F(CameraFixture, WorldAndScreenConvertBothWays) {
    Camera& cam = add("Main", true, {3, -2, -10});
    cam.setOrthographicSize(4);
    // The orthographic size is half the visible height, so the half width is 4 * 1280 / 720, about
    // 7.11 units.
    const float halfWidth = 4 * 1280.0f / 720.0f;

    // The camera's own position maps to the middle of the screen. The third value is the distance
    // along z: from -10 to 0 is 10, and to 5 it is 15.
    expectNear(cam.worldToScreenPoint({3, -2, 0}), {640, 360, 10});
    expectNear(cam.worldToScreenPoint({3 + halfWidth, 2, 0}), {1280, 720, 10});
    expectNear(cam.worldToScreenPoint({3 - halfWidth, -6, 5}), {0, 0, 15});
    // Half of the half width to the right is 0.75 of the screen; y is 2 of 4 units below the
    // centre, which is 0.25 counted from the bottom.
    expectNear(cam.worldToViewportPoint({3 + halfWidth / 2, -4, 0}), {0.75f, 0.25f, 10});

    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-7.5f, 3.25f, 2}, Vector3{12, -9, -3}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(p)), p);
    }

    Screen::setSize(720, 720); // a square screen is as wide as high
    // The half width is now 4 as well, so x = 3 + 4 lies on the right edge.
    expectNear(cam.worldToScreenPoint({7, 2, 0}), {720, 720, 10});
}

TEST_F(CameraFixture, RayStartsOnTheNearPlaneUnderThePoint) {
    Camera& cam = add("Main", true, {0, 0, -10});
    Ray ray = cam.screenPointToRay({1280, 360});
    // x = 1280 is the right edge and 360 the middle height. No size was set here, so the 5 is the
    // camera's default half height.
    expectNear(ray.origin, {5 * 1280.0f / 720.0f, 0, -10 + cam.nearClipPlane()});
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
    expectNear(ray.getPoint(10), {5 * 1280.0f / 720.0f, 0, cam.nearClipPlane()});
}

TEST_F(CameraFixture, MainIsTheFirstActiveEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    add("Untagged", false);
    Camera& off = add("Off", true);
    off.setEnabled(false);
    Camera& hidden = add("Hidden", true);
    hidden.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& second = add("Second", true);
    EXPECT_EQ(Camera::main(), &second);
    hidden.gameObject().setActive(true);
    // "Hidden" was created before "Second", so it takes over as soon as it is active again.
    EXPECT_EQ(Camera::main(), &hidden);
}

// What the frame's later code sees after earlier code switched cameras in the same frame.
struct CameraSwitch : Component {
    std::function<void()> act;
    Camera* seen = nullptr;
    void update() override {
        act();
        // Read in the same update as the switch, so an answer remembered from before act() would
        // be caught.
        seen = Camera::main();
    }
};

TEST_F(CameraFixture, MainFollowsCamerasEnabledDisabledMovedAndDestroyedMidFrame) {
    Camera& first = add("First", true);
    Camera& second = add("Second", true);
    second.setEnabled(false);
    auto& probe = world.createObject("Probe").addComponent<CameraSwitch>();
    // The steps build on one another: each starts from the cameras as the previous one left them,
    // so their order matters. A step makes its change and returns the camera that should now be
    // main.
    const std::pair<const char*, std::function<Camera*()>> steps[] = {
        {"the first turned off, the second on",
         [&] {
             first.setEnabled(false);
             second.setEnabled(true);
             return &second;
         }},
        {"both on: the first in hierarchy order",
         [&] {
             first.setEnabled(true);
             return &first;
         }},
        {"the second moved before the first",
         [&] {
             second.transform().setAsFirstSibling();
             return &second;
         }},
        {"the second's object deactivated",
         [&] {
             second.gameObject().setActive(false);
             return &first;
         }},
        {"the first destroyed: still there until the frame ends",
         [&] {
             world.destroy(first.gameObject());
             return &first;
         }},
    };
    for (const auto& [what, step] : steps) {
        Camera* expected = nullptr;
        // The step runs inside the tick, from the probe's update, and fills in the expected camera
        // there.
        probe.act = [&] { expected = step(); };
        world.tick(1.0f / 60);
        EXPECT_EQ(probe.seen, expected) << what;
    }
    // The destroyed camera is removed once its tick is over, unlike during the frame, when it was
    // still found.
    EXPECT_EQ(Camera::main(), nullptr) << "the first is gone and the second inactive";
    second.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(), &second);
}

} // namespace
