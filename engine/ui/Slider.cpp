/*
 * Changes to the value or its limits all end in set, which clamps, rounds and stores, and calls
 * listeners only if the stored value differs. A press or drag becomes a fraction of the
 * rectangle's width, then a value between the limits.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace paw::engine {

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::set(float v, bool notify) {
    // The limits are ordered first, so clamp gets a valid range even while the minimum stands
    // above the maximum.
    v = Mathf::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = Mathf::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.invoke(v);
}

float Slider::normalizedValue() const {
    return Mathf::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(Mathf::lerp(min_, max_, n));
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (interactable()) setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    if (interactable()) setFromPointer(e.position);
}

void Slider::setFromPointer(Vector2 screen) {
    RectTransform* rt = gameObject().rectTransform();
    auto local = rt ? Canvas::screenPointToLocal(*rt, screen) : std::nullopt;
    if (!local) return;
    Rect r = rt->rect();
    // With r.x at -50 and a width of 200, a local x of 0 gives 0.25.
    if (r.width > 0) setNormalizedValue((local->x - r.x) / r.width);
}

} // namespace paw::engine
