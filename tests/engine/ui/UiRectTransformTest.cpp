/*
 * Places rectangles by anchors, pivot and offsets inside a 400x200 parent and compares their world
 * corners with worked results. A table drives the first test: a fresh child gets its anchors and
 * pivot, then the case's own placing step, and the same child goes on to the read-back and resize
 * checks. The second test resizes the parent and leaves the child's settings alone.
 */
#include "UiFixture.hpp"

#include <functional>

using namespace paw::engine;

namespace {

// Takes corner 0 as bottom-left and corner 2 as top-right, which describes the rectangle only
// while nothing is rotated.
Rect worldRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.worldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    std::function<void(RectTransform&)> place;
    Rect world; // inside a 400x200 parent centred on the origin
};

TEST(UiRectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    paw::engine::test::DefaultScreen screen;
    World world;
    GameObject& parent = world.createUIObject("Panel");
    parent.rectTransform()->setSizeDelta({400, 200});

    const Layout cases[] = {
        {"stretched with offsets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         [](RectTransform& rt) {
             // The parent spans -200..200 by -100..100, so x runs from -200 + 10 = -190 to 200 -
             // 30 = 170, and y from -80 to 60.
             rt.setOffsetMin({10, 20});
             rt.setOffsetMax({-30, -40});
         },
         {-190, -80, 360, 140}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         [](RectTransform& rt) {
             // The pivot, here the child's own top-right corner, lands at (200 - 5, 100 - 5) =
             // (195, 95); taking off 50x30 gives (145, 65).
             rt.setSizeDelta({50, 30});
             rt.setAnchoredPosition({-5, -5});
         },
         {145, 65, 50, 30}},
        {"bar across the middle",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         [](RectTransform& rt) {
             rt.setOffsetMin({0, -10});
             rt.setOffsetMax({0, 10});
         },
         {-200, -10, 400, 20}},
        {"bottom-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         [](RectTransform& rt) {
             rt.setSizeDelta({20, 20});
             rt.setAnchoredPosition({10, 10});
         },
         {-190, -90, 20, 20}},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = *world.createUIObject(c.name, &parent.transform()).rectTransform();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        c.place(rt);
        expectRect(worldRect(rt), c.world);

        // Offsets read back and written again, from anywhere, give the same rectangle.
        Vector2 min = rt.offsetMin(), max = rt.offsetMax();
        // Disturbs size and position first, so the two offset writes must restore the whole
        // rectangle by themselves.
        rt.setSizeDelta({7, 3});
        rt.setAnchoredPosition({-11, 13});
        rt.setOffsetMin(min);
        rt.setOffsetMax(max);
        EXPECT_EQ(rt.offsetMin(), min);
        EXPECT_EQ(rt.offsetMax(), max);
        expectRect(worldRect(rt), c.world);

        // A new size keeps the pivot where it was.
        Vector3 pivotBefore = rt.position();
        // The size asked for is the final one, even where the anchors stretch: 64 wide although
        // they span 400.
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 64);
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 32);
        EXPECT_FLOAT_EQ(rt.rect().width, 64);
        EXPECT_FLOAT_EQ(rt.rect().height, 32);
        EXPECT_EQ(rt.position(), pivotBefore);
    }
}

TEST(UiRectTransform, FollowsItsParentWhenTheParentResizes) {
    paw::engine::test::DefaultScreen screen;
    World world;
    GameObject& parent = world.createUIObject("Panel");
    parent.rectTransform()->setSizeDelta({400, 200});
    RectTransform& child = *world.createUIObject("Fill", &parent.transform()).rectTransform();
    child.setAnchors({0, 0}, {1, 1});
    child.setOffsetMin({10, 10});
    child.setOffsetMax({-10, -10});

    parent.rectTransform()->setSizeDelta({600, 100});
    // The parent now spans -300..300 by -50..50; the 10 pixel insets stay, which leaves -290..290
    // by -40..40.
    expectRect(worldRect(child), {-290, -40, 580, 80});
    EXPECT_TRUE(child.containsWorldPoint({-289, 39}));
    EXPECT_FALSE(child.containsWorldPoint({-295, 0}));
}

} // namespace
