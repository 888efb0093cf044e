#pragma once

#include "platform/device/MotionSensor.hpp"

#include <functional>
#include <string_view>

namespace paw::platform {

// The desktop as a phone: held still, and walking the recorded walk while the walk key is held;
// tilted to a side while an arrow key is held, so games steered by tilting can be played;
// a recording given to play moves it instead, whatever the key.
class DesktopMotion : public MotionSensor {
public:
    // The key that walks, as the window names it.
    static constexpr std::string_view walkKey = "w";
    static constexpr std::string_view tiltLeftKey = "left", tiltRightKey = "right";
    static constexpr float tiltDegrees = 30;

    // `tiltHeld` says which way the phone is tilted: -1 left, 1 right, 0 upright.
    DesktopMotion(std::optional<StepRecording> walk, std::function<bool()> walkKeyHeld,
                  std::function<int()> tiltHeld = {});

    bool hasAccelerometer() const override { return true; }
    engine::Vector3 advance(double seconds) override;
    void play(std::optional<StepRecording> recording) override;

private:
    std::optional<StepRecording> walk_;
    std::function<bool()> walkKeyHeld_;
    std::function<int()> tiltHeld_;
    std::optional<StepRecording> given_;
    // The walk goes on from where the key was let go.
    double walked_ = 0, givenPlayed_ = 0;
};

} // namespace paw::platform
