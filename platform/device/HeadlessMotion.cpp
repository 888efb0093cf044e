/*
 * Plays a given recording by adding up the elapsed seconds, from zero for each new one, and reads
 * zero without one.
 */
#include "platform/device/HeadlessMotion.hpp"

namespace paw::platform {

engine::Vector3 HeadlessMotion::advance(double seconds) {
    if (!recording_) return {};
    played_ += seconds;
    return recording_->at(played_);
}

void HeadlessMotion::play(std::optional<StepRecording> recording) {
    recording_ = std::move(recording);
    played_ = 0;
}

} // namespace paw::platform
