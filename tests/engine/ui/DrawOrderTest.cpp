/*
 * Checks the order in which objects are painted, the screen rectangle reported for each, and the
 * camera that an object is seen through. Each test builds a small scene beside the overlay canvas
 * and main camera that the fixture sets up, then asks DrawOrder about it. Positions are compared
 * in pixels of the 1280x720 screen, with sprites going through a camera and canvas elements
 * through their canvas.
 */
#include "tests/engine/ui/UiFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/DrawOrder.hpp"

#include <string>
#include <vector>

using namespace paw::engine;

namespace {

struct DrawOrderTest : paw::engine::test::UiFixture {
    // The tag is what makes this the main camera, which the sprites here are seen through. It
    // stands at z -10, so a larger z is further away.
    DrawOrderTest() {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag(std::string(Camera::mainCameraTag));
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
    }
    GameObject& sprite(const char* name, float z, int order) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition({0, 0, z});
        auto& s = o.addComponent<SpriteRenderer>();
        s.setSize({1, 1});
        s.setSortingOrder(order);
        return o;
    }
    GameObject& overlay(const char* name, int order) {
        GameObject& o = world.createUIObject(name);
        o.addComponent<Canvas>().setSortingOrder(order);
        return o;
    }
    // Reduces the draw order to names, first painted first, so that a failed comparison prints
    // readable lists.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const GameObject* o : DrawOrder::objects(world))
            out.push_back(o->name());
        return out;
    }
};

// What the dump calls the draw order is the painter's: the world's sprites, then the canvases by
// sorting order, each tree in hierarchy order, a nested canvas that sorts apart in its own place.
TEST_F(DrawOrderTest, SpritesThenCanvasesBySortingOrderThenHierarchy) {
    // Far lies behind Near and is painted first. Front is as deep as Far, but its sorting order 1
    // outranks depth and puts it after both.
    sprite("Near", 0, 0);
    sprite("Far", 5, 0);
    sprite("Front", 5, 1);
    element("Button", {10, 10, 50, 50});
    GameObject& top = overlay("Top", 5);
    element("Popup", {0, 0, 100, 100}, &top);
    // A child of the canvas at order 0, yet its override with order 9 takes it out of that tree
    // and places it after Top at 5. Hidden is inactive and is missing from the list.
    GameObject& apart = element("Apart", {0, 0, 10, 10});
    auto& nested = apart.addComponent<Canvas>();
    nested.setOverrideSorting(true);
    nested.setSortingOrder(9);
    element("Hidden", {0, 0, 10, 10}).setActive(false);

    EXPECT_EQ(names(), (std::vector<std::string>{"Far", "Near", "Front", "Canvas", "Button", "Top", "Popup",
                                                 "Apart"}));
}

TEST_F(DrawOrderTest, ScreenRectsCountFromTheBottomLeftAroundTheElement) {
    GameObject& button = element("Button", {10, 20, 50, 40});
    EXPECT_EQ(DrawOrder::screenRectOf(button), (Rect{10, 20, 50, 40}));
    // An object with neither a UI rectangle nor a sprite has no screen rectangle, so the optional
    // is empty.
    EXPECT_FALSE(DrawOrder::screenRectOf(world.createObject("Plain")));
    const std::optional<Rect> pet = DrawOrder::screenRectOf(sprite("Pet", 0, 0));
    ASSERT_TRUE(pet);
    // Sprite and camera share x 0, which falls on the middle of the 1280 pixel width.
    EXPECT_NEAR(pet->center().x, 640, 0.5f) << "the camera looks at the sprite's centre";
    EXPECT_GT(pet->width, 0);
}

// The painter takes an element's rectangle and scale from one walk up its parents: the same as each
// asked apart, through a parent that doubles and turns it.
TEST_F(DrawOrderTest, AnElementsPlaceAndScaleTogetherAreThoseAskedApart) {
    GameObject& group = element("Group", {100, 50, 200, 200});
    group.transform().setLocalScale({2, 2, 1});
    group.transform().setLocalRotationZ(30);
    // The badge lies (10, 20) from the group's lower-left corner. That corner is also the group's
    // pivot, so scaling and turning leave it in place, while the offset itself is doubled and
    // turned with the group.
    GameObject& badge = element("Badge", {110, 70, 30, 40}, &group);
    const DrawOrder::Placed placed = DrawOrder::placeOf(*badge.rectTransform(), canvas);
    EXPECT_EQ(placed.rect, DrawOrder::screenRectOf(badge));
    EXPECT_FLOAT_EQ(placed.pixelsPerUnit, DrawOrder::pixelsPerUnit(*badge.rectTransform(), canvas));
    EXPECT_NEAR(placed.pixelsPerUnit, 2, 1e-4) << "the group doubles it";
    // Doubled, the badge is 60 by 80. Turned by 30 degrees its bounding box is 60 * cos 30 + 80 *
    // sin 30, about 92 wide, well past the 61 asked for.
    EXPECT_GT(placed.rect.width, 2 * 30 + 1) << "the box round it turned is wider than the badge doubled";
}

// A game seen through a camera of its own shows its objects through that camera; a nested game through
// its own; a camera switched off or drawing into a picture shows nothing of the screen's.
TEST_F(DrawOrderTest, AnObjectIsShownByTheCameraTheNearestGroupAboveItHolds) {
    // Makes a group object with a camera as its child and returns the camera, so the group is
    // reached as the camera object's parent. A null parent puts the group at the top of the
    // hierarchy.
    auto group = [this](const char* name, GameObject* parent) -> Camera& {
        GameObject& g = world.createObject(name, parent ? &parent->transform() : nullptr);
        return world.createObject(std::string(name) + "Camera", &g.transform()).addComponent<Camera>();
    };
    Camera& outer = group("Outer", nullptr);
    Camera& inner = group("Inner", outer.gameObject().parent());
    Camera& off = group("Off", nullptr);
    off.setEnabled(false);
    Camera& picture = group("Picture", nullptr);
    picture.setTargetTexture(Camera::RenderTarget{64, 64});
    // Puts the object two levels below the group, so the search has to climb past a holder that
    // has no camera.
    auto under = [this](Camera& c, const char* name) -> GameObject& {
        GameObject& holder =
            world.createObject(std::string(name) + "Holder", &c.gameObject().parent()->transform());
        return world.createObject(name, &holder.transform());
    };
    // Cameras are compared by address. The last two cases expect the main camera, since a group
    // whose camera is off or has a target texture is passed over.
    const struct {
        const char* name;
        GameObject& object;
        const Camera* shownBy;
    } cases[] = {
        {"at the top", world.createObject("Loose"), Camera::main()},
        {"in a game", under(outer, "Piece"), &outer},
        {"in a game in a game", under(inner, "InnerPiece"), &inner},
        {"the game's own camera object", outer.gameObject(), &outer},
        {"under a camera switched off", under(off, "OffPiece"), Camera::main()},
        {"under a camera drawing a picture", under(picture, "PicturePiece"), Camera::main()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawOrder::cameraOf(c.object), c.shownBy) << c.name;

    outer.transform().setPosition({-50, 0, -10});
    GameObject& piece = sprite("Crate", 0, 0);
    piece.transform().setParent(&outer.gameObject().parent()->transform());
    // Set after the reparenting, so the world position is -50 whatever the move to a new parent
    // did to it. Through the main camera at x 0, with 72 pixels to a unit, the crate would be
    // centred at 640 - 3600, far off the screen.
    piece.transform().setPosition({-50, 0, 0});
    const std::optional<Rect> crate = DrawOrder::screenRectOf(piece);
    ASSERT_TRUE(crate);
    EXPECT_NEAR(crate->center().x, 640, 0.5f) << "the dump's rectangle where the game's camera shows it";
}

} // namespace
