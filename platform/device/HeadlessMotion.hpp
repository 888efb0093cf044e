#pragma once

#include "platform/device/MotionSensor.hpp"

namespace paw::platform {

// The headless device: no accelerometer until it is given a recording to play.
class HeadlessMotion : public MotionSensor {
public:
    bool hasAccelerometer() const override { return recording_.has_value(); }
    engine::Vector3 advance(double seconds) override;
    void play(std::optional<StepRecording> recording) override;

private:
    std::optional<StepRecording> recording_;
    double played_ = 0;
};

} // namespace paw::platform
