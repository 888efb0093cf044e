#pragma once

#include "platform/AudioClip.hpp"
#include "platform/EspeakSynth.hpp"

#include <random>
#include <string>
#include <vector>

namespace paw::test {

// `text` as espeak-ng says it, with a second of silence either side and a low, fixed-seed noise
// floor throughout, as a quiet room's microphone would hear it. Null without espeak-ng.
inline platform::AudioClipPtr spokenPhrase(const std::string& text) {
    if (!platform::EspeakSynth::initialize()) return nullptr;
    const int rate = platform::EspeakSynth::sampleRate();
    platform::EspeakSynth::Request request;
    request.text = text;
    const std::vector<short> speech = platform::EspeakSynth::synthesize(request);
    std::vector<float> samples(static_cast<size_t>(rate), 0.0f);
    for (short s : speech)
        samples.push_back(static_cast<float>(s) / 32768.0f);
    samples.resize(samples.size() + static_cast<size_t>(rate), 0.0f);
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> floor(-0.003f, 0.003f);
    for (float& s : samples)
        s += floor(noise);
    return std::make_shared<const platform::AudioClip>(text, rate, 1, std::move(samples));
}

} // namespace paw::test
