// What the voice changer costs the audio thread: the whole chain, every effect on, over one device
// buffer of 1024 stereo frames at 48 kHz (21.3 ms of sound), so the time per iteration reads
// against that budget.
#include "platform/audio/AudioRenderer.hpp"
#include "platform/audio/VoiceEffects.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace paw::platform;

constexpr int kFrames = 1024;

void BM_VoiceEffectsFullChain(benchmark::State& state) {
    VoiceEffects effects;
    for (const auto& [parameter, value] : {std::pair{VoiceEffects::Pitch, 2.0f},
                                           {VoiceEffects::RobotDelay, 12.0f},
                                           {VoiceEffects::RobotFeedback, 0.9f},
                                           {VoiceEffects::RobotWet, 1.0f},
                                           {VoiceEffects::Flanger, 2.0f},
                                           {VoiceEffects::FlangerWet, 1.0f},
                                           {VoiceEffects::FlangerDry, 0.0f},
                                           {VoiceEffects::EchoDelay, 300.0f},
                                           {VoiceEffects::EchoWet, 0.5f},
                                           {VoiceEffects::EchoDry, 0.5f}})
        effects.set(parameter, value);
    std::vector<float> voice(static_cast<size_t>(kFrames) * AudioRenderer::kChannels);
    double phase = 0;
    for (auto _ : state) {
        // A fresh 220 Hz buffer each time, as the voice would bring.
        for (size_t i = 0; i < voice.size(); i += AudioRenderer::kChannels) {
            voice[i] = voice[i + 1] = 0.4f * static_cast<float>(std::sin(phase));
            phase += 2 * std::numbers::pi * 220 / AudioRenderer::kSampleRate;
        }
        effects.process(voice.data(), kFrames);
        benchmark::DoNotOptimize(voice.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["buffer_ms"] = 1000.0 * kFrames / AudioRenderer::kSampleRate;
}
BENCHMARK(BM_VoiceEffectsFullChain);

} // namespace
