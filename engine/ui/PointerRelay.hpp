#pragma once

#include "engine/objects/Component.hpp"

#include <functional>

namespace paw::engine {

// Hands the press and release of a UI element to another component: a button held down.
class PointerRelay : public Component {
public:
    std::function<void()> down, up;

    void onPointerDown(const PointerEvent&) override {
        if (down) down();
    }
    void onPointerUp(const PointerEvent&) override {
        if (up) up();
    }
};

} // namespace paw::engine
