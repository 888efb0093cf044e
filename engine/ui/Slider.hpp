#pragma once

#include "engine/objects/DragHandler.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace paw::engine {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's
// rectangle from left (minimum) to right (maximum).
class Slider : public Selectable, public DragHandler {
public:
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear each change.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    void set(float v, bool notify);
    void setFromPointer(Vector2 screen);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    UiEvent<float> onValueChanged_;
};

} // namespace paw::engine
