#pragma once

#include "engine/objects/Component.hpp"

namespace paw::engine {

// A control the pointer presses. Presses on its graphics and on its children's graphics come here.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Held down by a pointer right now (the backend draws the pressed look).
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onPointerCancel(const PointerEvent&) override { pressed_ = false; }
    void onDisable() override { pressed_ = false; }

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace paw::engine
