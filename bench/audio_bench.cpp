// What the game thread pays to start sounds: a source's play and isPlaying, and a one-shot. The
// mix that takes the commands in runs every 256 calls on the same thread, so its share is counted
// too; nothing waits on a lock either way.
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace paw::platform;

AudioClipPtr shortClip() {
    return std::make_shared<const AudioClip>("Blip", AudioMixer::kSampleRate, 1,
                                             std::vector<float>(16, 0.1f));
}

void BM_SourcePlayAndIsPlaying(benchmark::State& state) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource source(mixer);
    source.setClip(shortClip());
    std::vector<float> out(64 * AudioMixer::kChannels);
    int calls = 0;
    for (auto _ : state) {
        source.play();
        benchmark::DoNotOptimize(source.isPlaying());
        if (++calls % 256 == 0) mixer->render(out.data(), 64);
    }
}
BENCHMARK(BM_SourcePlayAndIsPlaying);

void BM_PlayOneShot(benchmark::State& state) {
    auto mixer = std::make_shared<AudioMixer>();
    const AudioClipPtr clip = shortClip();
    std::vector<float> out(64 * AudioMixer::kChannels);
    int calls = 0;
    for (auto _ : state) {
        mixer->playOneShot(clip, 1, 1);
        if (++calls % 256 == 0) mixer->render(out.data(), 64);
    }
}
BENCHMARK(BM_PlayOneShot);

} // namespace
