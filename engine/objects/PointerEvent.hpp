#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

// A touch or the mouse (touch 0) as the UI and colliders receive it.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 pressPosition; // where the press began
};

} // namespace paw::engine
