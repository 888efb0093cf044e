#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {
class Input;
}

namespace paw::jigsaw {

// A press or release in this frame: the mouse when nothing touches, else the one touch.
bool pressed(const engine::Input& input);
bool released(const engine::Input& input);
// The pointer (the one touch, else the mouse) in world units through the main camera.
engine::Vector3 pointerWorld(const engine::Input& input);

} // namespace paw::jigsaw
