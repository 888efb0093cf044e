/*
 * Tests where horizontal and vertical layout groups put the children of a 300x400 panel. Each test
 * adds a group and children, runs the layout through a tick or a direct call, and compares
 * rectangles in screen pixels. The panel's edges are at x 100 and 400 and y 100 and 500, and y
 * grows upwards, so a stack that begins at the top counts down from 500.
 */
#include "UiFixture.hpp"

#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace paw::engine;

namespace {

struct UiLayoutGroup : paw::engine::test::UiFixture {
    // A 300x400 panel with its lower-left corner at (100, 100).
    GameObject& panel = element("Panel", {100, 100, 300, 400});

    // The pivot can be chosen because a group has to place a child by its edges: the expected
    // rectangles are the same kind of sums whatever the pivot is.
    RectTransform& child(const char* name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform& rt = *world.createUIObject(name, &panel.transform()).rectTransform();
        rt.setSizeDelta(size);
        rt.setPivot(pivot);
        return rt;
    }
    // Built from the lower-left and upper-right corners, so it includes the child's scale, unlike
    // sizeDelta. It holds for elements that are not turned.
    static Rect screenRect(const RectTransform& rt) {
        Vector3 c[4];
        rt.worldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(UiLayoutGroup, AGroupThatFitsItsChildrenTakesTheirLengthAndKeepsItsOtherSide) {
    auto& group = panel.addComponent<VerticalLayoutGroup>();
    // The values are left, right, top and bottom. Ten children of 60 with nine gaps of 5 and
    // padding of 10 and 20 make 675; with one child inactive, both it and its gap go, leaving 610.
    group.setPadding({0, 0, 10, 20});
    group.setSpacing(5);
    group.setFitsChildren(true);
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
        child(name, {100, 60});
    world.tick(frame);
    EXPECT_EQ(panel.rectTransform()->rect().height, 10 + 10 * 60 + 9 * 5 + 20);
    EXPECT_EQ(panel.rectTransform()->rect().width, 300);
    // Its last child ends its padding above its bottom edge.
    const Rect last = screenRect(*panel.child(9).rectTransform());
    EXPECT_FLOAT_EQ(last.y, screenRect(*panel.rectTransform()).y + 20);

    panel.child(9).setActive(false);
    world.tick(frame);
    EXPECT_EQ(panel.rectTransform()->rect().height, 10 + 9 * 60 + 8 * 5 + 20) << "and shrinks with them";
}

TEST_F(UiLayoutGroup, AGroupThatUsesChildScaleGivesEachChildTheRoomItIsDrawnIn) {
    auto& group = panel.addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10);
    RectTransform& big = child("Big", {20, 20});
    big.setLocalScale({3, 3, 1});
    RectTransform& plain = child("Plain", {50, 40});
    world.tick(frame);
    EXPECT_EQ(screenRect(plain).x, 100 + 20 + 10) << "by its size alone";
    // Big then takes 3 * 20 = 60 of the row, which moves Plain from x 130 to 170. Its top stays at
    // the panel's 500, so its lower edge is at 440.
    group.setUsesChildScale(true);
    world.tick(frame);
    EXPECT_EQ(screenRect(big), (Rect{100, 440, 60, 60}));
    EXPECT_EQ(screenRect(plain).x, 100 + 60 + 10);
    EXPECT_EQ(big.sizeDelta(), (Vector2{20, 20})) << "its own size kept";
}

TEST_F(UiLayoutGroup, AWrappingRowStartsANewLineBelowWhenTheNextChildWouldPassItsEnd) {
    auto& group = panel.addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10);
    group.setWrapsLines(true);
    RectTransform& a = child("A", {100, 50});
    RectTransform& b = child("B", {100, 30});
    RectTransform& c = child("C", {100, 50});
    RectTransform& d = child("D", {100, 50});
    world.tick(frame);
    // 100 + 10 + 100 + 10 + 100 passes the 300 of the panel: C begins the second line.
    EXPECT_EQ(screenRect(a), (Rect{100, 450, 100, 50}));
    // A line is as high as its highest child, 50 here. B is 30 high and hangs from the line's top
    // at 500, so it starts at 470.
    EXPECT_EQ(screenRect(b), (Rect{210, 470, 100, 30}));
    // The second line's top is 500 - 50 - 10 = 440, since the spacing of 10 also separates the
    // lines.
    EXPECT_EQ(screenRect(c), (Rect{100, 390, 100, 50}));
    EXPECT_EQ(screenRect(d), (Rect{210, 390, 100, 50}));

    group.setChildAlignment(TextAnchor::LowerRight);
    world.tick(frame);
    EXPECT_EQ(screenRect(d), (Rect{300, 100, 100, 50})) << "the last line at the bottom, to the right";
    // The lines now build up from the panel's bottom: the last fills 100 to 150, and after the gap
    // the first begins at 160. B sits on its line's lower edge.
    EXPECT_EQ(screenRect(b), (Rect{300, 160, 100, 30})) << "the first above it";
    group.setWrapsLines(false);
    world.tick(frame);
    EXPECT_EQ(screenRect(d), (Rect{300, 100, 100, 50}));
    // Four children and three gaps need 430 of the 300. Aligned right, the row ends at 400 and so
    // starts at -30; it overflows and nothing is shrunk.
    EXPECT_EQ(screenRect(a), (Rect{-30, 100, 100, 50})) << "one line, past the panel's start";
}

TEST_F(UiLayoutGroup, VerticalStacksActiveChildrenFromTheTop) {
    auto& group = panel.addComponent<VerticalLayoutGroup>();
    group.setPadding({10, 20, 30, 0});
    group.setSpacing(5);
    RectTransform& a = child("A", {100, 50});
    RectTransform& hidden = child("Hidden", {100, 999});
    hidden.gameObject().setActive(false);
    RectTransform& b = child("B", {80, 40}, {0, 0});
    world.tick(frame);

    // Top at 500 - 30 of padding; the hidden child takes no room.
    EXPECT_EQ(screenRect(a), (Rect{110, 420, 100, 50}));
    EXPECT_EQ(screenRect(b), (Rect{110, 375, 80, 40}));

    group.setChildAlignment(TextAnchor::LowerRight);
    // Works at once, without a tick.
    group.layout();
    // The right padding of 20 puts both right edges at 380, and B stands on the bottom at 100. A
    // keeps its place above B, at 100 + 40 + 5 = 145.
    EXPECT_EQ(screenRect(b), (Rect{300, 100, 80, 40}));
    EXPECT_EQ(screenRect(a), (Rect{280, 145, 100, 50}));
}

TEST_F(UiLayoutGroup, HorizontalCentresARowInThePaddedArea) {
    auto& group = panel.addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10);
    group.setChildAlignment(TextAnchor::MiddleCenter);
    RectTransform& a = child("A", {50, 100});
    RectTransform& b = child("B", {70, 20}, {1, 1});
    group.layout();
    // 130 wide in 300: 85 on each side.
    EXPECT_EQ(screenRect(a), (Rect{185, 250, 50, 100}));
    // B starts after A and the gap, at 185 + 50 + 10 = 245. Both are centred on the panel's middle
    // at y 300, so B, 20 high, begins at 290 in spite of its corner pivot.
    EXPECT_EQ(screenRect(b), (Rect{245, 290, 70, 20}));
}

} // namespace
