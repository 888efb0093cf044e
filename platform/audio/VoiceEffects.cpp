#include "platform/audio/VoiceEffects.hpp"

#include "platform/audio/AudioRenderer.hpp"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace paw::platform {

namespace {
constexpr int kChannels = AudioRenderer::kChannels;
constexpr double kFramesPerMs = AudioRenderer::kSampleRate / 1000.0;
// The echo repeats, each a third as loud as the one before.
constexpr float kEchoFeedback = 0.35f;
constexpr float kMaxRobotFeedback = 0.95f;
constexpr float kMaxFlangerRate = 20;
constexpr double kFlangerBaseMs = 1;
// How much deeper the flanger sweeps, in milliseconds, per sweep a second.
constexpr double kFlangerDepthMsPerHz = 2;
// The stretcher hands out whole sequences: room for a second of them.
constexpr int kStretchedFrames = AudioRenderer::kSampleRate;

bool shifts(float pitch) {
    return std::abs(pitch - 1) > 1e-3f;
}

float clampFor(VoiceEffects::Parameter parameter, float value) {
    using V = VoiceEffects;
    switch (parameter) {
    case V::Pitch:
        return std::clamp(value, V::kMinPitch, V::kMaxPitch);
    case V::RobotDelay:
        return std::clamp(value, 0.0f, V::kMaxRobotDelayMs);
    case V::RobotFeedback:
        return std::clamp(value, 0.0f, kMaxRobotFeedback);
    case V::Flanger:
        return std::clamp(value, 0.0f, kMaxFlangerRate);
    case V::EchoDelay:
        return std::clamp(value, 0.0f, V::kMaxEchoDelayMs);
    default:
        return std::max(value, 0.0f);
    }
}
} // namespace

// Stereo frames written one at a time, read back any (fractional) number of frames ago.
class VoiceEffects::DelayLine {
public:
    explicit DelayLine(double ms)
        : frames_(static_cast<int>(std::ceil(ms * kFramesPerMs)) + 2),
          buffer_(static_cast<size_t>(frames_) * kChannels, 0.0f) {}

    float read(double framesAgo, int channel) const {
        double at = write_ - std::clamp(framesAgo, 1.0, static_cast<double>(frames_ - 1));
        if (at < 0) at += frames_;
        const int i0 = static_cast<int>(at);
        const int i1 = i0 + 1 == frames_ ? 0 : i0 + 1;
        const auto fraction = static_cast<float>(at - i0);
        const float a = buffer_[static_cast<size_t>(i0) * kChannels + channel];
        return a + (buffer_[static_cast<size_t>(i1) * kChannels + channel] - a) * fraction;
    }
    void write(const float* frame) {
        std::copy_n(frame, kChannels, &buffer_[static_cast<size_t>(write_) * kChannels]);
        write_ = write_ + 1 == frames_ ? 0 : write_ + 1;
    }
    void clear() { std::fill(buffer_.begin(), buffer_.end(), 0.0f); }

private:
    int frames_;
    int write_ = 0;
    std::vector<float> buffer_;
};

std::optional<VoiceEffects::Parameter> VoiceEffects::byName(std::string_view name) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<Parameter>(it - kNames.begin());
}

VoiceEffects::VoiceEffects()
    : stretch_(std::make_unique<soundtouch::SoundTouch>()),
      stretched_(static_cast<size_t>(kStretchedFrames) * kChannels, 0.0f),
      robot_(std::make_unique<DelayLine>(kMaxRobotDelayMs)),
      flanger_(std::make_unique<DelayLine>(kFlangerBaseMs + kMaxFlangerDepthMs)),
      echo_(std::make_unique<DelayLine>(kMaxEchoDelayMs)) {
    values_ = {1, 10, 0, 0, 0, 0, 1, 300, 0, 1};
    stretch_->setChannels(kChannels);
    stretch_->setSampleRate(AudioRenderer::kSampleRate);
    stretch_->setSetting(SETTING_USE_QUICKSEEK, 1);
    // The stretcher's buffers grow to what the extreme tempos need here, so that the audio
    // thread's changes of pitch never make them grow again.
    const std::vector<float> silence(static_cast<size_t>(kBlockFrames) * kChannels, 0.0f);
    for (const float pitch : {kMinPitch, kMaxPitch}) {
        stretch_->setTempo(1.0 / pitch);
        for (int fed = 0; fed < AudioRenderer::kSampleRate; fed += kBlockFrames) {
            stretch_->putSamples(silence.data(), kBlockFrames);
            while (stretch_->receiveSamples(stretched_.data(), kStretchedFrames) > 0) {
            }
        }
    }
    applyTempo();
    clear();
}

VoiceEffects::~VoiceEffects() = default;

void VoiceEffects::set(Parameter parameter, float value) {
    const bool shifted = shifts(values_[Pitch]);
    values_[parameter] = clampFor(parameter, value);
    if (parameter != Pitch) return;
    applyTempo();
    // Back at the plain pitch the voice skips the shifter: what it still held is dropped.
    if (shifted && !shifts(values_[Pitch])) {
        stretch_->clear();
        stretchedFrames_ = 0;
        readAt_ = 0;
    }
}

void VoiceEffects::applyTempo() {
    // Only the tempo changes: a rate change would make the stretcher rebuild its anti-alias filter
    // (an allocation), so the resampling that turns the stretched voice into a pitch is ours.
    stretch_->setTempo(1.0 / values_[Pitch]);
}

void VoiceEffects::clear() {
    stretch_->clear();
    stretchedFrames_ = 0;
    readAt_ = 0;
    for (DelayLine* line : {robot_.get(), flanger_.get(), echo_.get()})
        line->clear();
    flangerPhase_ = 0;
}

void VoiceEffects::process(float* io, int frames) {
    for (int done = 0; done < frames; done += kBlockFrames)
        processBlock(io + static_cast<size_t>(done) * kChannels, std::min(kBlockFrames, frames - done));
}

void VoiceEffects::processBlock(float* io, int frames) {
    if (shifts(values_[Pitch])) shiftPitch(io, frames);

    const double robotDelay = values_[RobotDelay] * kFramesPerMs;
    const float feedback = values_[RobotFeedback];
    const float robotWet = values_[RobotWet];
    // The comb's resonances would ring far above the voice: its level is brought back to the
    // plain voice's on average.
    const float robotLevel = std::sqrt(1 - feedback * feedback);
    const double rate = values_[Flanger];
    const double depthMs = std::min(static_cast<double>(kMaxFlangerDepthMs), rate * kFlangerDepthMsPerHz);
    const double phaseStep = 2 * std::numbers::pi * rate / AudioRenderer::kSampleRate;
    const double echoDelay = values_[EchoDelay] * kFramesPerMs;

    for (int i = 0; i < frames; ++i) {
        float* frame = io + static_cast<size_t>(i) * kChannels;
        float comb[kChannels];
        for (int ch = 0; ch < kChannels; ++ch)
            comb[ch] = frame[ch] + feedback * robot_->read(robotDelay, ch);
        robot_->write(comb);
        for (int ch = 0; ch < kChannels; ++ch)
            frame[ch] = frame[ch] * (1 - robotWet) + comb[ch] * robotLevel * robotWet;

        const double sweepMs = kFlangerBaseMs + depthMs * 0.5 * (1 - std::cos(flangerPhase_));
        flangerPhase_ = std::fmod(flangerPhase_ + phaseStep, 2 * std::numbers::pi);
        float flanged[kChannels];
        for (int ch = 0; ch < kChannels; ++ch)
            flanged[ch] = flanger_->read(sweepMs * kFramesPerMs, ch);
        flanger_->write(frame);
        for (int ch = 0; ch < kChannels; ++ch)
            frame[ch] = frame[ch] * values_[FlangerDry] + flanged[ch] * values_[FlangerWet];

        float echoed[kChannels];
        float fed[kChannels];
        for (int ch = 0; ch < kChannels; ++ch) {
            echoed[ch] = echo_->read(echoDelay, ch);
            fed[ch] = frame[ch] + kEchoFeedback * echoed[ch];
        }
        echo_->write(fed);
        for (int ch = 0; ch < kChannels; ++ch)
            frame[ch] = frame[ch] * values_[EchoDry] + echoed[ch] * values_[EchoWet];
    }
}

void VoiceEffects::shiftPitch(float* io, int frames) {
    // Stretched by the pitch, then read back faster by as much: the length stays, the pitch moves.
    stretch_->putSamples(io, static_cast<unsigned>(frames));
    while (stretchedFrames_ < kStretchedFrames) {
        const unsigned got =
            stretch_->receiveSamples(&stretched_[static_cast<size_t>(stretchedFrames_) * kChannels],
                                     static_cast<unsigned>(kStretchedFrames - stretchedFrames_));
        if (got == 0) break;
        stretchedFrames_ += static_cast<int>(got);
    }
    const double step = values_[Pitch];
    for (int i = 0; i < frames; ++i) {
        float* frame = io + static_cast<size_t>(i) * kChannels;
        const auto f0 = static_cast<int>(readAt_);
        // Until the stretcher's first sequence is out, the voice is silent.
        if (f0 + 1 >= stretchedFrames_) {
            std::fill_n(frame, kChannels, 0.0f);
            continue;
        }
        const auto fraction = static_cast<float>(readAt_ - f0);
        for (int ch = 0; ch < kChannels; ++ch) {
            const float a = stretched_[static_cast<size_t>(f0) * kChannels + ch];
            frame[ch] = a + (stretched_[static_cast<size_t>(f0 + 1) * kChannels + ch] - a) * fraction;
        }
        readAt_ += step;
    }
    const int used = std::min(static_cast<int>(readAt_), stretchedFrames_);
    std::memmove(stretched_.data(), stretched_.data() + static_cast<size_t>(used) * kChannels,
                 static_cast<size_t>(stretchedFrames_ - used) * kChannels * sizeof(float));
    stretchedFrames_ -= used;
    readAt_ -= used;
}

} // namespace paw::platform
