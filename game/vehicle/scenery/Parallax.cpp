/*
 * Each late update places the layer from its start position and the camera's x, then moves that
 * start by one width when needed.
 */
#include "game/vehicle/scenery/Parallax.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void Parallax::start() {
    startpos = transform().position().x;
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) length = sprite->bounds().width;
}

void Parallax::lateUpdate() {
    if (!cam) return;
    const float c = cam->transform().position().x;
    engine::Vector3 at = transform().position();
    at.x = startpos + c * parallaxEffect;
    transform().setPosition(at);
    // The camera's travel relative to the layer: at c = 30 and effect 0.5 it is 15, so a start of
    // 0 with width 10 becomes 10, used from the next update.
    const float travelled = c * (1 - parallaxEffect);
    if (travelled > startpos + length)
        startpos += length;
    else if (travelled < startpos - length)
        startpos -= length;
}

} // namespace paw
