#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace paw::platform {

// The voice changer behind the mixer's effect parameters, on interleaved stereo at the mixer's
// rate, in this order: a pitch shift that keeps the length, a robot comb, a flanger and an echo.
// Everything it needs is sized when it is made, so processing and every change of a parameter run
// on the audio thread without allocating.
class VoiceEffects {
public:
    // The mixer's parameter names, and the units the chain reads them in.
    enum Parameter : std::uint8_t {
        Pitch,         // "Pitch": factor, 2 an octave up (kept within kMinPitch..kMaxPitch)
        RobotDelay,    // "EchoDe": the comb's delay in milliseconds
        RobotFeedback, // "EchoDc": the comb's feedback, 0..0.95
        RobotWet,      // "EchoMix": 0 the plain voice, 1 only the comb
        Flanger,       // "Flangy": sweeps per second; the sweep deepens with it
        FlangerWet,    // "FlangyMix"
        FlangerDry,    // "FlangyMixD"
        EchoDelay,     // "EchoDelay": milliseconds
        EchoWet,       // "EchoDelayW"
        EchoDry,       // "EchoDelayM"
        kParameterCount
    };
    static constexpr std::array<std::string_view, kParameterCount> kNames{
        "Pitch",     "EchoDe",     "EchoDc",    "EchoMix",    "Flangy",
        "FlangyMix", "FlangyMixD", "EchoDelay", "EchoDelayW", "EchoDelayM"};
    static std::optional<Parameter> byName(std::string_view name);

    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4;
    static constexpr float kMaxRobotDelayMs = 50;
    static constexpr float kMaxEchoDelayMs = 1000;
    static constexpr float kMaxFlangerDepthMs = 10;
    // Frames taken in at once: the larger calls are cut into blocks of this size.
    static constexpr int kBlockFrames = 256;

    VoiceEffects();
    ~VoiceEffects();
    VoiceEffects(const VoiceEffects&) = delete;
    VoiceEffects& operator=(const VoiceEffects&) = delete;

    void set(Parameter parameter, float value);
    float value(Parameter parameter) const { return values_[parameter]; }
    // Replaces `io` (interleaved stereo) with what the chain makes of it.
    void process(float* io, int frames);
    // Forgets what is still sounding (the shifter's backlog, the delay lines' tails).
    void clear();

private:
    class DelayLine;
    void processBlock(float* io, int frames);
    void shiftPitch(float* io, int frames);
    void applyTempo();

    std::array<float, kParameterCount> values_{};
    std::unique_ptr<soundtouch::SoundTouch> stretch_;
    // What the stretcher gave and the resampling has not yet read, and where it reads.
    std::vector<float> stretched_;
    int stretchedFrames_ = 0;
    double readAt_ = 0;
    std::unique_ptr<DelayLine> robot_, flanger_, echo_;
    double flangerPhase_ = 0;
};

} // namespace paw::platform
