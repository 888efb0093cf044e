#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

class GameObject;
class World;

// Finds the UI element under a screen point: overlay canvases above the others, then higher
// sorting orders, then hierarchy draw order (later siblings and children on top).
class UiRaycaster {
public:
    // The object of the topmost raycast-target graphic there, or null. Root canvases are fitted
    // to the screen first, so a size change in this frame already counts.
    static GameObject* topmostAt(World& world, Vector2 screenPoint);
};

} // namespace paw::engine
