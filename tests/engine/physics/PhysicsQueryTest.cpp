/*
 * Checks what rays and point tests find among colliders, and that presses through the main camera
 * reach the object under them. The tests share two boxes on the x axis, near and far, and add
 * covers, lines or sprites where they need them. Queries are asked straight from the physics
 * world, mostly without running a step, so they must reflect the objects as the code has just left
 * them. Layers are passed as a mask with one bit for each layer.
 */
#include "PhysicsFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::PointerLog;

namespace {

struct PhysicsQuery : paw::engine::test::PhysicsFixture {
    // Two unit boxes on the x axis, the far one a trigger on layer 3.
    GameObject& nearBox = wall("Near", {3, 0}, {1, 1}, "Near");
    GameObject& farBox = wall("Far", {6, 0}, {1, 1}, "Far");
    // Members are built in the order they are declared, so the boxes have to stay above the
    // references to their colliders.
    Collider2D& nearCollider = *nearBox.getComponent<Collider2D>();
    Collider2D& farCollider = *farBox.getComponent<Collider2D>();

    PhysicsQuery() {
        farCollider.setIsTrigger(true);
        farBox.setLayer(3);
    }
};

TEST_F(PhysicsQuery, ARayFindsTheFirstColliderOnItsLayers) {
    // The direction is 2 long but counts only as a direction: the box's left face at x = 2.5 is
    // met at distance 2.5, a quarter of the 10 allowed.
    std::optional<RaycastHit2D> hit = physics.raycast({0, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &nearCollider);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    EXPECT_EQ(hit->normal, (Vector2{-1, 0}));
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->fraction, 0.25f, 1e-5f);

    // The near box is in the way but not on layer 3, so the ray goes on to the far box's left face
    // at 5.5.
    hit = physics.raycast({0, 0}, {1, 0}, 10, 1u << 3);
    ASSERT_TRUE(hit) << "the trigger on layer 3";
    EXPECT_EQ(hit->collider, &farCollider);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);

    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 2)) << "too short";
    EXPECT_FALSE(physics.raycast({0, 0}, {-1, 0}, 10)) << "the other way";
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 10, 1u << 5)) << "no collider on layer 5";

    std::vector<RaycastHit2D> all = physics.raycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(all.size(), 2u);
    // Hits come in order along the ray: 2.5 for the near box, then 5.5, which is 0.55 of the
    // length.
    EXPECT_EQ(all[0].collider, &nearCollider);
    EXPECT_EQ(all[1].collider, &farCollider);
    EXPECT_NEAR(all[1].fraction, 0.55f, 1e-5f);
}

TEST_F(PhysicsQuery, ARayStartingInsideAColliderHitsItOnlyWhenQueriesStartInColliders) {
    struct Case {
        bool startInColliders;
        Vector2 direction;
        // Null where the ray should find nothing.
        Collider2D* first;
    };
    const Case cases[] = {
        {true, {1, 0}, &nearCollider},
        {false, {1, 0}, &farCollider},
        // A ray of no direction is a test of its origin.
        {true, {0, 0}, &nearCollider},
        {false, {0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startInColliders << " " << c.direction.x);
        physics.setQueriesStartInColliders(c.startInColliders);
        // Starts inside the near box, which spans x from 2.5 to 3.5.
        std::optional<RaycastHit2D> hit = physics.raycast({3, 0.2f}, c.direction, 10);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.first);
        if (hit && hit->collider == &nearCollider) {
            // A hit from inside has no face to report, so it lies at the origin itself and its
            // normal points back along the ray. For a ray of no direction that normal is zero too.
            EXPECT_EQ(hit->distance, 0);
            EXPECT_EQ(hit->point, (Vector2{3, 0.2f}));
            EXPECT_EQ(hit->normal, -c.direction);
        }
    }
}

TEST_F(PhysicsQuery, QueriesSeeCollidersWhereCodeLeftThemWithoutWaitingForAStep) {
    // No step runs anywhere in this test, so both the moved box and the new one must be picked up
    // by the queries themselves.
    nearBox.transform().setPosition({3, 4, 0});
    GameObject& fresh = wall("Fresh", {-3, 0}, {1, 1}, "Fresh");
    EXPECT_EQ(physics.overlapPoint({3, 4}), &nearCollider);
    EXPECT_EQ(physics.overlapPoint({3, 0}), nullptr);
    EXPECT_EQ(physics.overlapPoint({-3, 0.4f}), fresh.getComponent<Collider2D>());
    // No length is given here, and the ray still reaches the box's top at y = 4.5 from y = 10.
    auto hit = physics.raycast({3, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 4.5f, 1e-4f);
}

TEST_F(PhysicsQuery, AColliderSwitchedOnInTheFrameItsBodyMovedSitsWhereTheBodyNowIs) {
    GameObject& ball = object("Ball", {0, 8});
    ball.addComponent<Rigidbody2D>().setGravityScale(0);
    auto& circle = ball.addComponent<CircleCollider2D>();
    circle.setRadius(0.5f);
    circle.setEnabled(false);
    // Run with the circle off, so the body is in the physics world at x = 0 before the object
    // moves.
    steps(1);
    ball.transform().setPosition({-6, 8, 0});
    circle.setEnabled(true);
    EXPECT_EQ(physics.overlapPoint({-6, 8}), &circle);
    // The move is 6 to the left. Were it counted once for the body and again for the collider, the
    // circle would sit at x = -12.
    EXPECT_EQ(physics.overlapPoint({-12, 8}), nullptr) << "not off by the move";
}

TEST_F(PhysicsQuery, APointFindsTheTopmostColliderThere) {
    GameObject& cover = wall("Cover", {3, 0}, {2, 2}, "Cover");
    Collider2D& coverCollider = *cover.getComponent<Collider2D>();
    EXPECT_EQ(physics.overlapPoint({3, 0}), &coverCollider) << "same depth: the later one";
    // The camera looks from negative z in these tests, so z = 1 puts the cover behind the near
    // box.
    cover.transform().setPosition({3, 0, 1});
    EXPECT_EQ(physics.overlapPoint({3, 0}), &nearCollider) << "the nearer one";
    // The cover is still the deeper one at z = 1, so this shows that sorting order counts before
    // depth.
    cover.addComponent<SpriteRenderer>().setSortingOrder(2);
    EXPECT_EQ(physics.overlapPoint({3, 0}), &coverCollider) << "drawn on top";
    EXPECT_EQ(physics.overlapPoint({3, 0}, 0u), nullptr) << "no layers, nothing";
    EXPECT_EQ(physics.overlapPoint({6, 0}), &farCollider) << "triggers too";
    EXPECT_EQ(physics.overlapPoint({9, 0}), nullptr);

    GameObject& line = object("Line", {0, -3});
    // Two units wide at y = -3, right under the ray cast down from y = -1.
    line.addComponent<EdgeCollider2D>().setPoints({{-1, 0}, {1, 0}});
    EXPECT_EQ(physics.overlapPoint({0, -3}), nullptr) << "a line holds no point";
    EXPECT_TRUE(physics.raycast({0, -1}, {0, -1})) << "but rays meet it";
}

// A stand-in over the near box, on the layer queries leave out unless they name it.
TEST_F(PhysicsQuery, ACoverOnTheIgnoreRaycastLayerHidesNothingFromQueriesAndPresses) {
    GameObject& cover = wall("Cover", {3, 0}, {3, 3}, "Cover");
    cover.setLayer(PhysicsWorld2D::ignoreRaycastLayer);
    // Sorted on top, so by drawing order alone the cover would win; its layer is what keeps it
    // out.
    cover.addComponent<SpriteRenderer>().setSortingOrder(5);
    Collider2D& coverCollider = *cover.getComponent<Collider2D>();
    // Naming the layer in the mask is the way to find what is on it.
    const uint32_t named = 1u << PhysicsWorld2D::ignoreRaycastLayer;
    EXPECT_EQ(physics.overlapPoint({3, 0}), &nearCollider);
    EXPECT_EQ(physics.overlapPoint({3, 0}, named), &coverCollider) << "found when named";
    // The ray passes the cover's left face at x = 1.5 and still reports the near box behind it.
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0})->collider, &nearCollider);
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10, named)->collider, &coverCollider);
    EXPECT_EQ(physics.raycastAll({0, 0}, {1, 0}).size(), 2u) << "the near box and the far trigger";

    GameObject& cam = object("Main Camera", {0, 0}, std::string(Camera::mainCameraTag));
    // Set back from the boxes at z = 0 so that the camera sees them.
    cam.transform().setPosition({0, 0, -10});
    Camera& camera = cam.addComponent<Camera>();
    Calls nearCalls, coverCalls;
    nearBox.addComponent<PointerLog>(nearCalls);
    cover.addComponent<PointerLog>(coverCalls);
    // A tap is given in screen coordinates, so the world point goes through the camera first.
    tap(camera.worldToScreenPoint({3, 0}).xy());
    EXPECT_EQ(nearCalls, (Calls{"mouseDown", "mouseUp"}));
    EXPECT_TRUE(coverCalls.empty());
}

TEST_F(PhysicsQuery, APressOnAColliderThroughTheMainCameraReachesOnMouseDown) {
    GameObject& cam = object("Main Camera", {0, 0}, std::string(Camera::mainCameraTag));
    cam.transform().setPosition({0, 0, -10});
    Camera& camera = cam.addComponent<Camera>();
    auto screenOf = [&](Vector2 p) { return camera.worldToScreenPoint(p).xy(); };
    Calls nearCalls, farCalls, spriteCalls;
    nearBox.addComponent<PointerLog>(nearCalls);
    farBox.addComponent<PointerLog>(farCalls);
    GameObject& picture = object("Picture", {-3, 0});
    // No collider on purpose: this object can be pressed only through its sprite.
    picture.addComponent<SpriteRenderer>();
    picture.addComponent<PointerLog>(spriteCalls);

    tap(screenOf({3.2f, 0.3f}));
    EXPECT_EQ(nearCalls, (Calls{"mouseDown", "mouseUp"}));
    tap(screenOf({6, 0}));
    EXPECT_EQ(farCalls, (Calls{"mouseDown", "mouseUp"})) << "a trigger takes presses";
    tap(screenOf({0, 3}));
    // Still the two calls each from the taps above, so this tap added none to either box.
    EXPECT_EQ(nearCalls.size() + farCalls.size(), 4u) << "nothing there";
    tap(screenOf({-3, 0}));
    EXPECT_EQ(spriteCalls, (Calls{"mouseDown", "mouseUp"}))
        << "where no collider is, sprites still take presses";

    nearBox.setActive(false);
    tap(screenOf({3, 0}));
    // The same two calls as after the first tap, though this one falls on the box's centre.
    EXPECT_EQ(nearCalls.size(), 2u) << "an inactive collider takes nothing";
}

} // namespace
