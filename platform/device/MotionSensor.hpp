#pragma once

#include "engine/math/Math.hpp"
#include "platform/device/StepRecording.hpp"

#include <optional>

namespace paw::platform {

// The device's motion sensors as the game reads them: an accelerometer or none.
class MotionSensor {
public:
    virtual ~MotionSensor() = default;

    virtual bool hasAccelerometer() const = 0;
    // The reading after `seconds` more of the game's time, in g; zero without an accelerometer.
    virtual engine::Vector3 advance(double seconds) = 0;
    // From now on the device moves as the recording says, from its first reading; none: as it
    // did before any recording was given.
    virtual void play(std::optional<StepRecording> recording) = 0;
};

// An upright phone held still.
inline constexpr engine::Vector3 kStillPhone{0, -1, 0};

} // namespace paw::platform
