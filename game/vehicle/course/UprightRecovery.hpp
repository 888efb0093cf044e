#pragma once

#include <optional>

namespace paw {

// A creature knocked over by the vehicle turns back upright: past 30 degrees it starts, and each
// physics step takes `fraction` of what is left until it is within 2 degrees.
struct UprightRecovery {
    bool doIt = false;
    float zAngleFromPhysics = 0; // as read at the start of the step, -180..180
    float currentAngle3 = 0;     // what the step turns it to

    // The z rotation to set this step, if any; `stopped` says the recovery just ended.
    std::optional<float> step(float z, float fraction, bool* stopped = nullptr);
};

} // namespace paw
