/*
 * Follows the joint frame by frame: count goes to 1 once it is enabled and to 3, with the sound,
 * once it is disabled; onEnable rearms it.
 */
#include "game/care/bathroom/tickDropPlaySOund.hpp"

#include "engine/physics/FixedJoint2D.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw {

void tickDropPlaySOund::start() {
    fixedJoint = getComponent<engine::FixedJoint2D>();
}

void tickDropPlaySOund::lateUpdate() {
    if (!fixedJoint) return;
    const bool on = fixedJoint->enabled();
    if (on && count == 0) count = 1;
    if (count == 1 && !on) {
        count = 3;
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(playWee, 1);
    }
}

} // namespace paw
