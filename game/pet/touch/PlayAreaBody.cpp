/*
 * Mirrors the breed's body collider from the touch rig into play-area coordinates, switching the
 * trigger on and off with its companion object before placing and sizing it.
 */
#include "game/pet/touch/PlayAreaBody.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"

#include <cmath>

namespace paw {

void PlayAreaBody::follow() {
    if (!area) return;
    const bool live = liveWith && liveWith->activeInHierarchy();
    if (area->enabled() != live) area->setEnabled(live);
    if (!live) return;
    auto* body = activateBreedTouchS
                     ? dynamic_cast<engine::BoxCollider2D*>(activateBreedTouchS->bodyColiderGet())
                     : nullptr;
    if (!body) return;
    const engine::Transform& rig = body->transform();
    const engine::Vector2 at = rig.transformPoint(body->offset()).xy();
    // With petOrigin (10, 0) and 0.5 play units per pet unit, a body centre at (2, 1) lands at
    // (11, 0.5).
    transform().setPosition(petOrigin + at * playPerPetUnit);
    const engine::Vector3 scale = rig.lossyScale();
    // A mirrored rig has a negative scale, so its absolute value keeps the size positive.
    const engine::Vector2 size{body->size().x * std::abs(scale.x) * playPerPetUnit,
                               body->size().y * std::abs(scale.y) * playPerPetUnit};
    // A new size remakes the fixtures, which would end and begin every contact again.
    if (area->size() != size) area->setSize(size);
}

} // namespace paw
