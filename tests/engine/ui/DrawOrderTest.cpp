#include "tests/engine/ui/UiFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/DrawOrder.hpp"

#include <string>
#include <vector>

using namespace paw::engine;

namespace {

struct DrawOrderTest : paw::engine::test::UiFixture {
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
    sprite("Near", 0, 0);
    sprite("Far", 5, 0);
    sprite("Front", 5, 1);
    element("Button", {10, 10, 50, 50});
    GameObject& top = overlay("Top", 5);
    element("Popup", {0, 0, 100, 100}, &top);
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
    EXPECT_FALSE(DrawOrder::screenRectOf(world.createObject("Plain")));
    const std::optional<Rect> pet = DrawOrder::screenRectOf(sprite("Pet", 0, 0));
    ASSERT_TRUE(pet);
    EXPECT_NEAR(pet->center().x, 640, 0.5f) << "the camera looks at the sprite's centre";
    EXPECT_GT(pet->width, 0);
}

} // namespace
