#include "game/core/behaviours/contacts/onCollisionPlayOneShot.hpp"

#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <cmath>

namespace paw {

void onCollisionPlayOneShot::start() {
    rigidy = getComponent<engine::Rigidbody2D>();
}

// Spin and the two velocity components are compared each on its own, not as a speed.
void onCollisionPlayOneShot::onCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!rigidy || !fx) return;
    const engine::Vector2 v = rigidy->velocity();
    if (std::abs(rigidy->angularVelocity()) > minVelocityForSfx || std::abs(v.x) > minVelocityForSfx ||
        std::abs(v.y) > minVelocityForSfx)
        fx->playOneShotWithPitchSfx(sfxClipName, volume, pitch);
}

} // namespace paw
