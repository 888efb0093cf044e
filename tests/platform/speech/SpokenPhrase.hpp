#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/speech/EspeakSynth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace paw::test {

// `text` as espeak-ng says it in `voice` (empty: its default) at `wordsPerMinute`, with a second
// of silence either side and a low, fixed-seed noise floor throughout, as a quiet room's
// microphone would hear it. Null without espeak-ng.
inline platform::AudioClipPtr spokenPhrase(const std::string& text, const std::string& voice = {},
                                           int wordsPerMinute = platform::EspeakSynth::kWordsPerMinute) {
    if (!platform::EspeakSynth::initialize()) return nullptr;
    const int rate = platform::EspeakSynth::sampleRate();
    platform::EspeakSynth::Request request;
    request.text = text;
    request.voiceName = voice;
    request.rate = static_cast<float>(wordsPerMinute) / platform::EspeakSynth::kWordsPerMinute;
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

// Two seconds of a hummed tone, as the microphone hears it.
inline platform::AudioClip hum() {
    constexpr int kRate = 16000;
    std::vector<float> s(2 * kRate);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] =
            0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * static_cast<double>(i) / kRate));
    return platform::AudioClip("hum", kRate, 1, std::move(s));
}

// A mono clip as a 16-bit PCM WAV file, written by hand so tests need no sound library.
inline bool writePcmWav(const std::filesystem::path& file, const platform::AudioClip& clip) {
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(clip.samples().size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    out << "RIFF";
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(data, 4);
    for (const platform::AudioClip::Sample s : clip.samples())
        put(static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

} // namespace paw::test
