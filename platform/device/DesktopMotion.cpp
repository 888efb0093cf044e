/*
 * Chooses the accelerometer reading for a desktop run, in a fixed order: a given recording first,
 * then the walk, then the tilt, then the still phone. Both recordings are read at a sum of the
 * seconds passed to advance.
 */
#include "platform/device/DesktopMotion.hpp"

#include <cmath>
#include <numbers>

namespace paw::platform {

DesktopMotion::DesktopMotion(std::optional<StepRecording> walk, std::function<bool()> walkKeyHeld,
                             std::function<int()> tiltHeld)
    : walk_(std::move(walk)), walkKeyHeld_(std::move(walkKeyHeld)), tiltHeld_(std::move(tiltHeld)) {}

engine::Vector3 DesktopMotion::advance(double seconds) {
    if (given_) {
        givenPlayed_ += seconds;
        return given_->at(givenPlayed_);
    }
    if (!walk_ || !walkKeyHeld_ || !walkKeyHeld_()) {
        const int side = tiltHeld_ ? tiltHeld_() : 0;
        if (side == 0) return kStillPhone;
        // Turned about the screen's normal: gravity leans toward the lowered side.
        const float a = static_cast<float>(side) * tiltDegrees * std::numbers::pi_v<float> / 180;
        // One side up, 1, gives about (0.5, -0.87, 0); -1 mirrors x.
        return {std::sin(a), -std::cos(a), 0};
    }
    // Counts only while the walk plays.
    walked_ += seconds;
    return walk_->at(walked_);
}

void DesktopMotion::play(std::optional<StepRecording> recording) {
    given_ = std::move(recording);
    givenPlayed_ = 0;
}

} // namespace paw::platform
