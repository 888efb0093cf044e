/*
 * Derives the rectangle and local position on each call from anchors, pivot, anchored position and
 * size delta, so a change to a parent's rectangle shows at once. The price is that rect() climbs
 * through the UI parents each time.
 */
#include "engine/ui/RectTransform.hpp"

namespace paw::engine {

Vector2 RectTransform::parentSize() const {
    auto* p = parent() ? parent()->gameObject().rectTransform() : nullptr;
    if (!p) return {};
    Rect r = p->rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const {
    Vector2 ps = parentSize();
    // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give 180. Equal anchors leave
    // the size delta as the size.
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Where the pivot sits in the parent's local space before the anchored offset.
Vector2 RectTransform::anchorPoint() const {
    auto* p = parent() ? parent()->gameObject().rectTransform() : nullptr;
    if (!p) return {};
    Rect pr = p->rect();
    // The pivot also picks the point between the two anchors that the anchored position is
    // measured from.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector3 RectTransform::localPosition() const {
    Vector2 a = anchorPoint();
    return {a.x + anchoredPosition_.x, a.y + anchoredPosition_.y, z_};
}

void RectTransform::setLocalPosition(Vector3 p) {
    Vector2 a = anchorPoint();
    anchoredPosition_ = {p.x - a.x, p.y - a.y};
    z_ = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves one corner and leaves offsetMax() as it was. With size 100, pivot 0.5 and position 0,
    // going from -50 to -30 gives size 80 and position 10, so the far side stays at 50.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the formula in rect() for the size delta: size 150 in a parent 200 wide with anchors
    // 0 and 1 stores -50.
    Vector2 ps = parentSize();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::worldCorners(Vector3 out[4]) const {
    Rect r = rect();
    auto toWorld = [&](float x, float y) { return transformPoint({x, y, 0}); };
    out[0] = toWorld(r.x, r.y);
    out[1] = toWorld(r.x, r.yMax());
    out[2] = toWorld(r.xMax(), r.yMax());
    out[3] = toWorld(r.xMax(), r.y);
}

bool RectTransform::containsWorldPoint(Vector2 p) const {
    // Turning the point into local space lets a plain upright test serve a rotated rectangle.
    Vector3 local = inverseTransformPoint({p.x, p.y, 0});
    return rect().contains({local.x, local.y});
}

} // namespace paw::engine
