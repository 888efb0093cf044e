#include "platform/device/DesktopMotion.hpp"

namespace paw::platform {

DesktopMotion::DesktopMotion(std::optional<StepRecording> walk, std::function<bool()> walkKeyHeld)
    : walk_(std::move(walk)), walkKeyHeld_(std::move(walkKeyHeld)) {}

engine::Vector3 DesktopMotion::advance(double seconds) {
    if (given_) {
        givenPlayed_ += seconds;
        return given_->at(givenPlayed_);
    }
    if (!walk_ || !walkKeyHeld_ || !walkKeyHeld_()) return kStillPhone;
    walked_ += seconds;
    return walk_->at(walked_);
}

void DesktopMotion::play(std::optional<StepRecording> recording) {
    given_ = std::move(recording);
    givenPlayed_ = 0;
}

} // namespace paw::platform
