/*
 * Decides, one physics step at a time, whether a tilted creature is being turned back and to what
 * angle; the caller applies the result.
 */
#include "game/vehicle/course/UprightRecovery.hpp"

#include "engine/math/Mathf.hpp"

#include <cmath>

namespace paw {

namespace {
constexpr float kStartAbove = 30;
constexpr float kDoneBelow = 2;
} // namespace

std::optional<float> UprightRecovery::step(float z, float fraction, bool* stopped) {
    // The signed short way round: 350 becomes -10, so the turn never goes the long way.
    zAngleFromPhysics = engine::Mathf::deltaAngle(0, z);
    const float off = std::abs(zAngleFromPhysics);
    if (doIt && off < kDoneBelow) {
        doIt = false;
        if (stopped) *stopped = true;
        return std::nullopt;
    }
    // The gap between the two limits stops flicker: a tilt of 10 degrees keeps a running recovery
    // going but does not start one.
    if (!doIt && off > kStartAbove) doIt = true;
    if (!doIt) return std::nullopt;
    // With a fraction of 0.2, a tilt of 40 gives 32, and the next step 25.6 if nothing else turns
    // it.
    currentAngle3 = zAngleFromPhysics * (1 - engine::Mathf::clamp01(fraction));
    return currentAngle3;
}

} // namespace paw
