/*
 * Renders short mono clips through an AudioMixer by calling render directly, then measures the
 * samples that come back. A source with setEffects(true) is shaped by the mixer's pitch and echo
 * parameters and, unlike a one-shot, is not lowered by the master volume. The clips are a sine, a
 * single click or a constant level, so pitch, length, delay and gain can be read straight from the
 * output. EffectsRig pairs a mixer with such a source, and soundingSeconds and frequency turn its
 * left channel into numbers.
 */
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace paw::platform;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr int kChannels = AudioMixer::kChannels;
// What the device asks for at once.
constexpr int kDeviceBlock = 1024;

AudioClipPtr clipOf(std::vector<float> samples) {
    return std::make_shared<const AudioClip>("Voice", kRate, 1, std::move(samples));
}

// The peak is 0.5, ten times the 0.05 that soundingSeconds takes as sound.
AudioClipPtr tone(double hz, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] =
            0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return clipOf(std::move(s));
}

// A mixer with one source playing `clip` through the voice effects.
struct EffectsRig {
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    // Built from `mixer`, so it has to be declared after it.
    AudioSource voice{mixer};

    explicit EffectsRig(AudioClipPtr clip) {
        voice.setEffects(true);
        voice.setClip(std::move(clip));
    }
    // The left channel of `seconds` rendered in device-sized blocks.
    std::vector<float> render(double seconds) {
        const auto frames = static_cast<int>(seconds * kRate);
        std::vector<float> block(static_cast<size_t>(kDeviceBlock) * kChannels);
        std::vector<float> left;
        for (int done = 0; done < frames; done += kDeviceBlock) {
            // The last block is cut to what is left, so the result holds exactly `frames` samples.
            const int n = std::min(kDeviceBlock, frames - done);
            mixer->render(block.data(), n);
            for (int i = 0; i < n; ++i)
                left.push_back(block[static_cast<size_t>(i) * kChannels]);
        }
        return left;
    }
};

// Seconds from the first to the last 10 ms window whose peak is above a tenth of full level.
double soundingSeconds(const std::vector<float>& s) {
    constexpr size_t kWindow = kRate / 100;
    long first = -1, last = -1;
    for (size_t w = 0; w * kWindow < s.size(); ++w) {
        const auto begin = s.begin() + static_cast<long>(w * kWindow);
        // The last window may be shorter than 10 ms, so its end stops at the end of the samples.
        const auto end = s.begin() + static_cast<long>(std::min(s.size(), (w + 1) * kWindow));
        // The comparison goes by magnitude but max_element yields the signed sample, hence the
        // outer abs.
        const float peak = std::abs(
            *std::max_element(begin, end, [](float a, float b) { return std::abs(a) < std::abs(b); }));
        if (peak < 0.05f) continue;
        if (first < 0) first = static_cast<long>(w);
        last = static_cast<long>(w);
    }
    // Both end windows count: first 0 and last 99 give 100 windows, or 1 s. Quiet windows in
    // between count too, and silence throughout gives 0.
    return first < 0 ? 0 : static_cast<double>(last - first + 1) * kWindow / kRate;
}

// Rising zero crossings per second between `from` and `to` seconds.
double frequency(const std::vector<float>& s, double from, double to) {
    // There is no bounds check, so `s` must reach at least `to` seconds. Over half a second, one
    // crossing more or less moves the result by 2 Hz.
    const auto a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings / (to - from);
}

TEST(VoiceEffectsTest, PitchTwoMovesAToneAnOctaveUpAndKeepsItsLength) {
    EffectsRig rig(tone(440, 1));
    rig.mixer->setParameter("Pitch", 2);
    rig.voice.play();
    // Playing the clip at double speed would also give 880 Hz but end after 0.5 s, which the
    // length check would catch. The 1.5 s leave room to see a tone that runs too long, and 0.3 to
    // 0.8 s stays clear of both ends.
    const std::vector<float> heard = rig.render(1.5);

    EXPECT_NEAR(frequency(heard, 0.3, 0.8), 880, 15);
    EXPECT_NEAR(soundingSeconds(heard), 1.0, 0.1);
}

TEST(VoiceEffectsTest, EchoRepeatsAClickItsDelayLater) {
    std::vector<float> click(static_cast<size_t>(kRate / 2), 0.0f);
    click[0] = 1;
    EffectsRig rig(clipOf(click));
    const double delayMs = 250;
    rig.mixer->setParameter("EchoDelay", static_cast<float>(delayMs));
    rig.mixer->setParameter("EchoDelayW", 0.5f);
    rig.mixer->setParameter("EchoDelayM", 0.5f);
    rig.voice.play();
    // A repeat of the echo would come at 500 ms, after this render has ended, so exactly two
    // frames may differ from zero.
    const std::vector<float> heard = rig.render(0.4);

    EXPECT_NEAR(heard[0], 0.5f, 1e-4f) << "the dry click";
    const auto echo = static_cast<size_t>(delayMs * kRate / 1000);
    EXPECT_NEAR(heard[echo], 0.5f, 1e-4f) << "the wet copy";
    for (size_t i = 1; i < heard.size(); ++i) {
        if (i == echo) continue;
        ASSERT_NEAR(heard[i], 0, 1e-4f) << "nothing else, at frame " << i;
    }
}

struct LevelCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    bool effects;
    float outputVolume;
    float expected; // of a 0.5 clip, with the master at -60 dB
};

class VoiceEffectsLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(VoiceEffectsLevelTest, TheVoiceSitsOutsideTheMasterLevelNotOutsideTheOutputVolume) {
    const LevelCase c = GetParam();
    auto mixer = std::make_shared<AudioMixer>();
    mixer->setParameter(AudioMixer::kMasterVolume, -60);
    mixer->setOutputVolume(c.outputVolume);
    AudioSource source(mixer);
    source.setEffects(c.effects);
    const AudioClipPtr clip = clipOf(std::vector<float>(kRate, 0.5f));
    if (c.effects) {
        source.setClip(clip);
        source.play();
    } else {
        // Played on the mixer itself; `source` has no clip in this case and adds nothing.
        mixer->playOneShot(clip, 1, 1);
    }
    std::vector<float> out(512 * kChannels);
    mixer->render(out.data(), 512);
    // The clip is mono and constant, so the samples of both channels must have the same value.
    for (float s : out)
        ASSERT_NEAR(s, c.expected, 1e-5f);
}

// -60 dB is a factor of 0.001, so the one-shot drops from 0.5 to 0.0005. The voice skips that
// factor and stays at 0.5, but an output volume of 0.5 still halves it to 0.25.
INSTANTIATE_TEST_SUITE_P(Levels, VoiceEffectsLevelTest,
                         ::testing::Values(LevelCase{"OneShotHushed", false, 1, 0.0005f},
                                           LevelCase{"VoiceAtFullLevel", true, 1, 0.5f},
                                           LevelCase{"VoiceTakesTheOutputVolume", true, 0.5f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceEffectsTest, AParameterChangedDuringPlaybackIsHeardInTheNextMix) {
    EffectsRig rig(clipOf(std::vector<float>(kRate, 0.5f)));
    rig.voice.play();
    EXPECT_NEAR(rig.render(0.01).back(), 0.5f, 1e-5f);
    rig.mixer->setParameter("EchoDelayM", 0.5f);
    // The very first frame has to show the change: neither a ramp nor frames mixed ahead with the
    // old value may come before it.
    EXPECT_NEAR(rig.render(0.01).front(), 0.25f, 1e-5f);
}

TEST(VoiceEffectsTest, OtherSourcesDoNotGoThroughTheEffects) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource voice(mixer), other(mixer);
    voice.setEffects(true);
    mixer->setParameter("EchoDelayM", 0.5f);
    // Only `other` gets a clip. If it went through the effects, the 0.5 would come out as 0.25, as
    // in the test above.
    other.setClip(clipOf(std::vector<float>(kRate, 0.5f)));
    other.play();
    std::vector<float> out(256 * kChannels);
    mixer->render(out.data(), 256);
    EXPECT_NEAR(out[0], 0.5f, 1e-5f);
    EXPECT_EQ(mixer->parameter("EchoDelayM"), 0.5f) << "kept for the game to read back";
}

} // namespace
