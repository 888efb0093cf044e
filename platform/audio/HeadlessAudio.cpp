/*
 * Runs playback and recording on time the caller passes in. tick gives the same seconds to the
 * mixer and to an open recording, startRecording opens one, and stopRecording closes it and
 * returns that length of the input file, or of silence when no file loads.
 */
#include "platform/audio/HeadlessAudio.hpp"

#include "platform/audio/MicrophoneStream.hpp"

#include <algorithm>

namespace paw::platform {

HeadlessAudio::HeadlessAudio(std::filesystem::path assets) : AudioService(std::move(assets)) {
    mixer_->setHistoryEnabled(true);
}

void HeadlessAudio::tick(double seconds) {
    mixer_->advance(seconds);
    // Stops at the limit, so isRecording turns false while heard_ stays set and stopRecording can
    // still return the clip.
    if (heard_ && seconds > 0) *heard_ = std::min(*heard_ + seconds, maxSeconds_);
}

void HeadlessAudio::startRecording(float maxSeconds, std::string_view) {
    heard_ = 0;
    maxSeconds_ = std::max(0.0f, maxSeconds);
}

bool HeadlessAudio::isRecording() const {
    return heard_ && *heard_ < maxSeconds_;
}

AudioClipPtr HeadlessAudio::stopRecording() {
    if (!heard_) return nullptr;
    const double seconds = *heard_;
    heard_.reset();
    const AudioClipPtr input =
        microphoneInput_.empty() ? nullptr
                                 : AudioClip::load(microphoneInput_, kRecordingName, MicrophoneStream::kMaxSeconds);
    if (!input) {
        const auto frames = static_cast<size_t>(seconds * AudioMixer::kSampleRate);
        return std::make_shared<const AudioClip>(kRecordingName, AudioMixer::kSampleRate, 1,
                                                 std::vector<float>(frames, 0.0f));
    }
    // A file shorter than the recording isn't padded: 2 seconds of a 44100 Hz file keep at most
    // 88200 frames.
    const auto frames = std::min(input->frames(), static_cast<long>(seconds * input->sampleRate()));
    const auto& all = input->samples();
    return std::make_shared<const AudioClip>(
        kRecordingName, input->sampleRate(), input->channels(),
        std::vector<AudioClip::Sample>(all.begin(), all.begin() + frames * input->channels()));
}

} // namespace paw::platform
