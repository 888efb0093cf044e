/*
 * Reads the pointer each frame and turns it into camera zoom and pan. Pinch and mouse wheel both
 * go through zoom, which keeps the camera size within its limits, while dragging needs the static
 * move flag that other classes can reset. A press records the world point that the drag then
 * measures from.
 */
#include "game/minigames/jigsaw/zoomBodo.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "game/minigames/jigsaw/PuzzleInput.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
float length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
engine::Vector2 minus(engine::Vector2 a, engine::Vector2 b) { return {a.x - b.x, a.y - b.y}; }
} // namespace

void zoomBodo::update() {
    const engine::Input& input = world().input();
    if (input.getMouseButtonDown(0)) touchstart = jigsaw::pointerWorld(input);
    if (input.touchCount() == 2) {
        const engine::Touch& a = input.getTouch(0);
        const engine::Touch& b = input.getTouch(1);
        // Taking each touch's delta off its position gives last frame's distance. Fingers going
        // from 200 to 250 pixels apart yield 50 * 0.01 = 0.5, so the camera size shrinks by 0.5
        // and the picture grows.
        const float before = length(minus(minus(a.position, a.deltaPosition), minus(b.position, b.deltaPosition)));
        const float now = length(minus(a.position, b.position));
        zoom((now - before) * pinchFactor);
    }
    if (input.getMouseButton(0) && move) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 at = jigsaw::pointerWorld(input);
        // Measured from the pressed point, not from the last frame: touchstart stays fixed during
        // the drag, and shifting the camera brings that point back under the pointer.
        const engine::Vector3 by{touchstart.x - at.x, touchstart.y - at.y, 0};
        for (engine::Transform* t : {camera ? &camera->transform() : nullptr,
                                     moveBackground ? &moveBackground->transform() : nullptr}) {
            if (!t) continue;
            const engine::Vector3 p = t->position();
            // The depth is kept, so the drawing order of camera and background does not change.
            t->setPosition({p.x + by.x, p.y + by.y, p.z});
        }
    }
    // Runs without scrolling too; an increment of 0 still pulls an out-of-range size back into the
    // limits.
    zoom(input.mouseScrollDelta());
}

void zoomBodo::zoom(float increment) {
    if (engine::Camera* camera = engine::Camera::main())
        camera->setOrthographicSize(std::clamp(camera->orthographicSize() - increment, zoomOutMin, zoomOutMax));
}

// A ray along the view through the pointer: in the flat world, the topmost collider under it.
bool zoomBodo::puzzleTouched() const {
    // Only the collider returned counts: a puzzle piece lying under an untagged one reads as not
    // touched.
    const engine::Collider2D* hit = world().physics().overlapPoint(jigsaw::pointerWorld(world().input()).xy());
    return hit && hit->gameObject().compareTag(puzzleTag);
}

} // namespace paw
