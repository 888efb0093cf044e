/*
 * View and content are both measured as rectangles in the space of the content's parent, and a
 * scroll position is the share of the spare room between them that lies before the view. Reading
 * divides by that room; writing turns a position back into a shift of the content's anchored
 * position. A drag records the pointer and the content at its start, moves the content by the
 * pointer's whole travel, then clamps by reading the position and writing it back.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace paw::engine {

namespace {
// Corners 0 and 2 are used as opposites; min and abs keep the size from going negative if the
// space mirrors an axis. A null space leaves world coordinates.
Rect boundsIn(const Transform* space, const RectTransform& rt) {
    Vector3 corners[4];
    rt.worldCorners(corners);
    Vector2 lo = space ? space->inverseTransformPoint(corners[0]).xy() : corners[0].xy();
    Vector2 hi = space ? space->inverseTransformPoint(corners[2]).xy() : corners[2].xy();
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

// A view at 0 of size 100 over content at -50 of size 300 has room 200, so the position is 50 /
// 200 = 0.25.
float axisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    float room = contentSize - viewSize;
    return room > 0 ? (viewMin - contentMin) / room : 0;
}

// How far the content moves along an axis to stand at a normalized position there.
float axisShift(float viewMin, float viewSize, float contentMin, float contentSize, float position) {
    float room = contentSize - viewSize;
    return room > 0 ? viewMin - position * room - contentMin : 0;
}
} // namespace

Rect ScrollRect::viewBounds() const {
    const RectTransform* view = gameObject().rectTransform();
    return view ? boundsIn(content_->parent(), *view) : Rect{};
}

Rect ScrollRect::contentBounds() const {
    return boundsIn(content_->parent(), *content_);
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content_) return {};
    Rect v = viewBounds(), c = contentBounds();
    return {axisPosition(v.x, v.width, c.x, c.width), axisPosition(v.y, v.height, c.y, c.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    if (!content_) return;
    Rect v = viewBounds(), c = contentBounds();
    Vector2 shift{axisShift(v.x, v.width, c.x, c.width, position.x),
                  axisShift(v.y, v.height, c.y, c.height, position.y)};
    content_->setAnchoredPosition(content_->anchoredPosition() + shift);
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    dragging_ = false;
    if (!content_ || !content_->parent()) return;
    // From the press, so the content stays under the finger past the drag threshold.
    auto pointer = Canvas::screenPointToLocal(*content_->parent(), e.pressPosition);
    if (!pointer) return;
    dragStartPointer_ = *pointer;
    dragStartContent_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content_) return;
    auto pointer = Canvas::screenPointToLocal(*content_->parent(), e.position);
    if (!pointer) return;
    // Measured from the start of the drag, not from the last event, so skipped or clamped moves
    // add no drift.
    Vector2 moved = *pointer - dragStartPointer_;
    Vector2 start = content_->anchoredPosition();
    content_->setAnchoredPosition({horizontal_ ? dragStartContent_.x + moved.x : start.x,
                                   vertical_ ? dragStartContent_.y + moved.y : start.y});
    Vector2 n = normalizedPosition();
    // A position past an end, such as 1.2, becomes 1, which shifts the content back until its edge
    // meets the view's.
    setNormalizedPosition({Mathf::clamp01(n.x), Mathf::clamp01(n.y)});
}

} // namespace paw::engine
