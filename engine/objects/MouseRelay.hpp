#pragma once

#include "engine/objects/Component.hpp"

#include <functional>

namespace paw::engine {

// Hands the press and release on this object's collider to another component, the way a scene
// binds a collider's pointer events to a handler elsewhere.
class MouseRelay : public Component {
public:
    std::function<void()> down, up;

    void onMouseDown() override {
        if (down) down();
    }
    void onMouseUp() override {
        if (up) up();
    }
};

} // namespace paw::engine
