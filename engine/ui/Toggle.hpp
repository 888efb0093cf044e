#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace paw::engine {

// A switch that flips on each click.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Calls the listeners when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void onPointerClick(const PointerEvent&) override;

private:
    bool isOn_ = true;
    UiEvent<bool> onValueChanged_;
};

} // namespace paw::engine
