#pragma once

#include "platform/device/MotionSensor.hpp"

#include <functional>
#include <string_view>

namespace paw::platform {

// The desktop as a phone: held still, and walking the recorded walk while the walk key is held;
// a recording given to play moves it instead, whatever the key.
class DesktopMotion : public MotionSensor {
public:
    // The key that walks, as the window names it.
    static constexpr std::string_view walkKey = "w";

    DesktopMotion(std::optional<StepRecording> walk, std::function<bool()> walkKeyHeld);

    bool hasAccelerometer() const override { return true; }
    engine::Vector3 advance(double seconds) override;
    void play(std::optional<StepRecording> recording) override;

private:
    std::optional<StepRecording> walk_;
    std::function<bool()> walkKeyHeld_;
    std::optional<StepRecording> given_;
    // The walk goes on from where the key was let go.
    double walked_ = 0, givenPlayed_ = 0;
};

} // namespace paw::platform
