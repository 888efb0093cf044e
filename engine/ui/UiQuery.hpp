#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

class GameObject;

// Where things are on the screen: for effects that cross canvases, tests and the headless runner
// ("tap this object").
class UiQuery {
public:
    // Screen pixels of the centre of a UI element, or of a world object (its sprite's bounds if it
    // has one) seen through the main camera. The origin is the bottom-left corner.
    static Vector2 screenCenterOf(const GameObject& object);
};

} // namespace paw::engine
