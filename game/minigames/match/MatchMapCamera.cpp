/*
 * Turns the finger's vertical travel in pixels into world units of an orthographic camera and pans
 * it between two limits.
 */
#include "game/minigames/match/MatchMapCamera.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/minigames/match/MatchMapSwitches.hpp"

#include <algorithm>

namespace paw {

void MatchMapCamera::onDrag(const engine::PointerEvent& event) {
    const float moved = event.position.y - last_;
    // Recorded even when the drag is refused, so the camera does not jump if the switch comes on
    // mid-drag.
    last_ = event.position.y;
    if (!MatchMapSwitches::cameraControl || !mapCamera || mapCamera->pixelHeight() <= 0) return;
    const float unitsPerPixel =
        2 * mapCamera->orthographicSize() / static_cast<float>(mapCamera->pixelHeight());
    engine::Transform& t = mapCamera->transform();
    engine::Vector3 at = t.position();
    // The map follows the finger: the camera goes the other way.
    at.y = std::clamp(at.y - moved * unitsPerPixel, lowest, highest);
    t.setPosition(at);
}

} // namespace paw
