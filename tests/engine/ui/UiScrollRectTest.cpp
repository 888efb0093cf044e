/*
 * Drives a vertical list through simulated pointer input and checks how far it scrolls, which item
 * hears the press and what gets clipped. The fixture builds a view, a taller content and an item
 * that logs its pointer calls; the derived fixture adds a second item below the view. Positions
 * are screen pixels with y going up, so dragging up moves the content up and lowers the normalized
 * position from 1 at the top towards 0.
 */
#include "UiFixture.hpp"

#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/ScrollRect.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::PointerLog;

namespace {

struct UiScrollRect : paw::engine::test::UiFixture {
    // A 200x200 view at (100, 100) on a column 600 high whose top starts at the view's top.
    GameObject& view = element("Scroll", {100, 100, 200, 200});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    RectTransform& content = *world.createUIObject("Content", &view.transform()).rectTransform();
    Calls itemCalls;

    UiScrollRect() {
        // Stretched across the view and hung from its top edge, the content spans y = -300..300 at
        // the start. The item is added last, once this layout stands.
        content.setAnchors({0, 1}, {1, 1});
        content.setPivot({0.5f, 1});
        content.setSizeDelta({0, 600});
        scroll.setContent(&content);
        scroll.setHorizontal(false);
        element("Item", {120, 220, 160, 60}, &content.gameObject()).addComponent<PointerLog>(itemCalls);
    }
    void drag(Vector2 from, Vector2 to) {
        press(from);
        move(to);
        release(to);
    }
};

TEST_F(UiScrollRect, DragMovesTheContentAlongEnabledAxesOnly) {
    ASSERT_FLOAT_EQ(scroll.normalizedPosition().y, 1);
    press({200, 250});
    move({200, 300});
    // 600 of content in a view of 200 leaves 400 to scroll, so 50 pixels give 1 - 50/400 = 0.875.
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.875f);
    move({260, 350});
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.75f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0);
    release({260, 350});
    EXPECT_EQ(itemCalls, (Calls{"down", "up"})) << "the drag took the press from the item";
}

TEST_F(UiScrollRect, ContentAlwaysCoversTheView) {
    drag({150, 110}, {150, 1200});
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0);
    Vector3 c[4];
    content.worldCorners(c);
    // At the end of the range the bottom edges meet, however far the pointer went; at the other
    // end the top edges meet at 300.
    EXPECT_FLOAT_EQ(c[0].y, 100);
    drag({150, 110}, {150, -2000});
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);
    content.worldCorners(c);
    EXPECT_FLOAT_EQ(c[1].y, 300);

    scroll.setNormalizedPosition({0, 0.5f});
    content.worldCorners(c);
    // Half of the 400 lifts the bottom from -300 to -100.
    EXPECT_FLOAT_EQ(c[0].y, -100);
}

TEST_F(UiScrollRect, TapInsideTheListStillClicks) {
    tap(Vector2{200, 250});
    EXPECT_EQ(itemCalls, (Calls{"down", "up", "click"}));
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);
}

// A view that clips: an item below it, then scrolled into it.
struct UiClippingScrollRect : UiScrollRect {
    Calls lowCalls;
    GameObject& low = element("Low", {120, 20, 160, 60}, &content.gameObject());

    UiClippingScrollRect() { low.addComponent<PointerLog>(lowCalls); }
};

TEST_F(UiClippingScrollRect, AnItemOutsideAClippingViewTakesNoTapUntilScrolledIn) {
    tap(Vector2{200, 50});
    EXPECT_EQ(lowCalls, (Calls{"down", "up", "click"})) << "a view that does not clip lets it be pressed";
    lowCalls.clear();

    scroll.setClipsContent(true);
    tap(Vector2{200, 50});
    EXPECT_TRUE(lowCalls.empty()) << "out of the view";
    tap(Vector2{200, 250});
    EXPECT_EQ(itemCalls, (Calls{"down", "up", "click"})) << "inside it the items still click";

    scroll.setNormalizedPosition({0, 0.5f});
    // The content has risen by 200, so the low item moved from y = 20..80 to 220..280, inside the
    // view. Its centre is asked for afresh because the old point no longer hits it.
    tap(UiQuery::screenCenterOf(low));
    EXPECT_EQ(lowCalls, (Calls{"down", "up", "click"}));
}

TEST_F(UiClippingScrollRect, WhatAViewHoldsIsClippedToEveryClippingViewAboveIt) {
    EXPECT_EQ(DrawOrder::clipOf(low), std::nullopt) << "not clipping";
    scroll.setClipsContent(true);
    EXPECT_EQ(DrawOrder::clipOf(low), (Rect{100, 100, 200, 200}));
    EXPECT_EQ(DrawOrder::clipOf(view), std::nullopt) << "a view is not clipped by itself";

    GameObject& inner = element("Inner", {150, 50, 100, 100}, &content.gameObject());
    inner.addComponent<ScrollRect>().setClipsContent(true);
    GameObject& deep = element("Deep", {160, 60, 10, 10}, &inner);
    // Inner covers y = 50..150 and the outer view starts at 100, so 50 of its height remain.
    EXPECT_EQ(DrawOrder::clipOf(deep), (Rect{150, 100, 100, 50})) << "the part both views share";
}

} // namespace
