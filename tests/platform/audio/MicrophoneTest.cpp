#include "platform/audio/SdlAudio.hpp"
#include "platform/audio/SdlMicrophone.hpp"
#include "platform/audio/WavMicrophone.hpp"

#include "tests/platform/SaveTestSupport.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using namespace paw::platform;
using paw::test::ScopedEnv;
using paw::test::TempFolder;

namespace {

TEST(WavMicrophoneTest, HandsOutTheFileOnTheGameClockThenSilence) {
    // A 48 kHz stereo ramp: the microphone hears it averaged and at 16 kHz.
    std::vector<float> samples;
    for (int i = 0; i < 4800; ++i) {
        samples.push_back(0.5f);
        samples.push_back(0.1f);
    }
    WavMicrophone mic(AudioClip("ramp", 48000, 2, samples));
    mic.start();
    const std::vector<short> first = mic.take(0.05);
    ASSERT_EQ(first.size(), 800u);
    EXPECT_NEAR(first[400], 0.3 * 32767, 40);
    // Fractions of a sample carry over, so frames of 1/60 s add up to whole seconds.
    size_t total = first.size();
    for (int i = 0; i < 57; ++i)
        total += mic.take(1.0 / 60).size();
    EXPECT_EQ(total, 16000u);
    const std::vector<short> after = mic.take(0.01);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](short s) { return s == 0; }));
    // Each turn hears the file from its start.
    mic.start();
    EXPECT_EQ(mic.take(0.05), first);
}

TEST(WavMicrophoneTest, WhatItHearsNeverPassesFifteenSeconds) {
    // A clip made in code may claim any rate: one at 1 Hz would otherwise resample to hours.
    const AudioClip slow("slow", 1, 1, std::vector<float>(40000, 0.25f));
    EXPECT_EQ(recognizerSamples(slow).size(), size_t{MicrophoneStream::kMaxSeconds} * MicrophoneStream::kSampleRate);
}

// SDL's disk driver plays capture from a raw file in the device's format: the real capture path
// without a sound card.
TEST(SdlMicrophoneTest, RecordsWhatTheDiskDriverFeeds) {
    TempFolder folder("sdl-microphone");
    const auto input = folder.path() / "in.raw";
    std::vector<short> pattern(16000);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<short>((i % 100) * 300 - 15000);
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(pattern.data()),
               static_cast<std::streamsize>(pattern.size() * 2));
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv in("SDL_DISKAUDIOFILEIN", input.c_str());
    ScopedEnv out("SDL_DISKAUDIOFILE", (folder.path() / "out.raw").c_str());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "0");

    EXPECT_FALSE(SdlMicrophone::devices().empty());
    auto audio = SdlAudio::open(folder.path());
    ASSERT_TRUE(audio);
    audio->startRecording(0.5f, {});
    // The device thread fills the clip as fast as the driver reads; tick collects it.
    for (int i = 0; i < 1'000'000 && audio->isRecording(); ++i) {
        audio->tick(0);
        std::this_thread::yield();
    }
    EXPECT_FALSE(audio->isRecording());
    const AudioClipPtr clip = audio->stopRecording();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), 16000);
    ASSERT_EQ(clip->frames(), 8000);
    for (long i : {0L, 123L, 7999L})
        EXPECT_FLOAT_EQ(clip->sample(i, 0), static_cast<float>(pattern[static_cast<size_t>(i)]) / 32768.0f);
    EXPECT_EQ(audio->stopRecording(), nullptr);
}

} // namespace
