/*
 * Reduces mouse and touch to a single pointer; two or more touches give neither a press nor a
 * release.
 */
#include "game/minigames/jigsaw/PuzzleInput.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"

namespace paw::jigsaw {

namespace {
bool oneTouchIn(const engine::Input& input, engine::TouchPhase phase) {
    return input.touchCount() == 1 && input.getTouch(0).phase == phase;
}
} // namespace

bool pressed(const engine::Input& input) {
    return (input.touchCount() == 0 && input.getMouseButtonDown(0)) ||
           oneTouchIn(input, engine::TouchPhase::Began);
}

bool released(const engine::Input& input) {
    return (input.touchCount() == 0 && input.getMouseButtonUp(0)) ||
           oneTouchIn(input, engine::TouchPhase::Ended);
}

// With several touches this falls back to the mouse position. Without a main camera the screen
// position comes back unchanged, so it is then not in world units.
engine::Vector3 pointerWorld(const engine::Input& input) {
    const engine::Vector2 screen =
        input.touchCount() == 1 ? input.getTouch(0).position : input.mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0})
                  : engine::Vector3{screen.x, screen.y, 0};
}

} // namespace paw::jigsaw
