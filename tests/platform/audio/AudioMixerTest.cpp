/*
 * Checks the mixer by rendering into plain buffers and comparing samples, with the tests playing
 * both sides: the game, which calls AudioSource and AudioMixer, and the audio thread, which calls
 * render(). Game calls travel to the mix as commands through a bounded queue, and the mix reports
 * endings back. Getters on the game's side answer from what was last asked, corrected by those
 * reports. update() sends on what still waits and frees clips the mix has let go, so tests that
 * depend on either call it after a render.
 */
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

using namespace paw::platform;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

// Every sample is the same, so the expected level doesn't depend on where the mixer reads. 0.5 and
// 0.25 survive 16-bit storage exactly and may be compared with EXPECT_EQ; 0.3 doesn't and needs a
// tolerance.
AudioClipPtr constantClip(float value, double seconds, int rate = kRate, int channels = 1) {
    return std::make_shared<const AudioClip>(
        "Constant", rate, channels,
        std::vector<float>(static_cast<size_t>(seconds * rate) * channels, value));
}

// Sample i holds i / frames, so a rendered value tells where in the clip the mixer read.
AudioClipPtr rampClip(int rate, long frames) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (long i = 0; i < frames; ++i)
        s[i] = static_cast<float>(i) / frames;
    return std::make_shared<const AudioClip>("Ramp", rate, 1, std::move(s));
}

std::vector<float> render(AudioMixer& mixer, int frames) {
    // Filled with a value no mix can produce, so a render() that added to the buffer or left
    // frames untouched would show up, above all in the tests that expect silence.
    std::vector<float> out(static_cast<size_t>(frames) * AudioMixer::kChannels, 123.0f);
    mixer.render(out.data(), frames);
    return out;
}

struct Levels {
    float masterDb;
    float outputVolume;
    float sourceVolume;
    float expected; // of a 0.5 clip
};

void PrintTo(const Levels& l, std::ostream* os) {
    *os << l.masterDb << " dB, output " << l.outputVolume << ", source " << l.sourceVolume;
}

class AudioMixerGainTest : public ::testing::TestWithParam<Levels> {};

TEST_P(AudioMixerGainTest, SourceSamplesAreScaledByVolumeMasterAndOutput) {
    const Levels l = GetParam();
    auto mixer = std::make_shared<AudioMixer>();
    mixer->setParameter(AudioMixer::kMasterVolume, l.masterDb);
    mixer->setOutputVolume(l.outputVolume);
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 1));
    source.setVolume(l.sourceVolume);
    source.play();

    for (float s : render(*mixer, 256))
        ASSERT_NEAR(s, l.expected, 1e-5f);
}

// -6.0206 dB is a factor of 0.5, which makes 0.25 of the clip's 0.5. At -80 dB the bare formula
// would leave 0.00005, above the tolerance, so real silence is required. +12 dB is nearly 4 and
// gives 1.99, which has to come out limited to 1.
INSTANTIATE_TEST_SUITE_P(Levels, AudioMixerGainTest,
                         ::testing::Values(Levels{0, 1, 1, 0.5f}, Levels{-6.0206f, 1, 1, 0.25f},
                                           Levels{0, 1, 0.5f, 0.25f}, Levels{0, 0.5f, 1, 0.25f},
                                           Levels{-80, 1, 1, 0}, Levels{-120, 1, 1, 0}, Levels{0, 0, 1, 0},
                                           Levels{12, 1, 1, 1}));

TEST(AudioMixerTest, ResamplesLinearlyAndPitchChangesTheRate) {
    struct Case {
        int clipRate;
        float pitch;
        double clipFramesPerOutputFrame;
    };
    // The step is clipRate * pitch / 48000: 24000 Hz at pitch 1 moves half a clip frame per output
    // frame, so output frame 1 must be the mean of clip frames 0 and 1. 96000 Hz at pitch 0.5
    // comes back to a step of 1.
    for (const Case c : {Case{24000, 1, 0.5}, Case{48000, 1, 1}, Case{48000, 2, 2}, Case{96000, 0.5f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
        auto mixer = std::make_shared<AudioMixer>();
        const long frames = 1000;
        AudioSource source(mixer);
        source.setClip(rampClip(c.clipRate, frames));
        source.setPitch(c.pitch);
        source.play();

        const auto out = render(*mixer, 100);
        for (int k = 0; k < 100; ++k) {
            const double position = k * c.clipFramesPerOutputFrame;
            // The ramp is held to within one 16-bit step.
            ASSERT_NEAR(out[k * 2], position / frames, AudioClip::kStep) << "frame " << k;
            ASSERT_EQ(out[k * 2], out[k * 2 + 1]) << "a mono clip fills both channels";
        }
        // Time counts in clip seconds, not output seconds: at 48000 Hz and pitch 2, 100 output
        // frames move it by 200 / 48000 s.
        EXPECT_NEAR(source.time(), 100 * c.clipFramesPerOutputFrame / c.clipRate, 1e-9);
    }
}

TEST(AudioMixerTest, StereoClipKeepsItsChannels) {
    auto mixer = std::make_shared<AudioMixer>();
    // Different sizes and signs, so swapped or averaged channels can't pass.
    std::vector<float> s;
    for (int i = 0; i < 480; ++i)
        s.insert(s.end(), {0.25f, -0.5f});
    mixer->playOneShot(std::make_shared<const AudioClip>("Stereo", kRate, 2, s), 1, 1);

    const auto out = render(*mixer, 100);
    for (int k = 0; k < 100; ++k) {
        ASSERT_FLOAT_EQ(out[k * 2], 0.25f);
        ASSERT_FLOAT_EQ(out[k * 2 + 1], -0.5f);
    }
}

TEST(AudioMixerTest, OneShotsOverlapAddUpAndAreDroppedWhenDone) {
    auto mixer = std::make_shared<AudioMixer>();
    const auto clip = constantClip(0.3f, 0.01); // 480 frames
    mixer->playOneShot(clip, 1, 1);
    mixer->playOneShot(clip, 1, 1);
    EXPECT_EQ(mixer->playingVoices(), 2);

    const auto out = render(*mixer, 960);
    // Each clip holds 0.3 to within one 16-bit step.
    EXPECT_NEAR(out[0], 0.6f, 2 * AudioClip::kStep);
    // The buffer is interleaved stereo, so frame k starts at index k * 2; frame 479 is the last of
    // the 480 in the clip.
    EXPECT_NEAR(out[479 * 2], 0.6f, 2 * AudioClip::kStep);
    EXPECT_EQ(out[480 * 2], 0.0f) << "silent once both have ended";
    EXPECT_EQ(mixer->playingVoices(), 0);

    mixer->playOneShot(clip, 4, 1); // 1.2 before the limiter
    EXPECT_EQ(render(*mixer, 1)[0], 1.0f) << "the mix is clipped to full scale";
}

TEST(AudioMixerTest, OnlyTheGameThreadFreesAndOnlyOnceTheMixHasLetGo) {
    const auto gameThread = std::this_thread::get_id();
    std::atomic<int> freedHere = 0;
    std::atomic<int> freedElsewhere = 0;
    // shared_ptr runs the deleter on whichever thread drops the last reference, so counting there
    // tells who freed the clip. The test keeps no reference of its own.
    auto tracked = [&](float value) {
        return AudioClipPtr(new AudioClip("Tracked", kRate, 1, std::vector<float>(480, value)),
                            [&](const AudioClip* clip) {
                                ++(std::this_thread::get_id() == gameThread ? freedHere : freedElsewhere);
                                delete clip;
                            });
    };
    auto mixer = std::make_shared<AudioMixer>();
    // A real second thread, joined before the call returns, so the steps keep a fixed order.
    auto renderOnAudioThread = [&](int frames) { std::thread([&] { render(*mixer, frames); }).join(); };
    {
        AudioSource source(mixer);
        source.setClip(tracked(0.1f));
        source.play();
        mixer->playOneShot(tracked(0.2f), 1, 1);
        renderOnAudioThread(960); // both end
        source.setClip(tracked(0.3f));
        source.play();
    }
    mixer->update(); // takes in the one-shot's end and sends its removal
    EXPECT_EQ(freedHere + freedElsewhere, 0) << "the audio thread has not yet heard of any change";

    // Takes in the new clip, the source's removal and the one-shot's removal; the released clips
    // are handed back, and the update() below frees them on the game thread.
    renderOnAudioThread(64);
    EXPECT_EQ(freedHere + freedElsewhere, 0) << "the mix frees nothing";
    mixer->update();
    EXPECT_EQ(freedHere, 3) << "the replaced clip, the gone source's and the ended one-shot's";
    EXPECT_EQ(freedElsewhere, 0);
}

TEST(AudioMixerTest, TheGameReadsBackWhatItAskedAtOnceAndEndingsAfterTheMix) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 0.01)); // 480 frames
    source.play();
    EXPECT_TRUE(source.isPlaying()) << "before any mix";
    EXPECT_EQ(mixer->playingVoices(), 1);
    // No update() follows: isPlaying() and playingVoices() have to pick up the mix's report by
    // themselves.
    render(*mixer, 960);
    EXPECT_FALSE(source.isPlaying()) << "a sound that ends is told ended after the mix";
    EXPECT_EQ(mixer->playingVoices(), 0);

    source.play();
    EXPECT_EQ(render(*mixer, 1)[0], 0.5f);
    source.stop();
    EXPECT_FALSE(source.isPlaying()) << "stopped before the mix hears of it";
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(render(*mixer, 1)[0], 0.0f);

    source.play();
    // 240 frames are 0.005 s, half of the clip, which leaves frames 0 to 239 of the resumed render
    // with sound.
    render(*mixer, 240);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.005, 1e-9) << "paused where the last mix had got to";
    render(*mixer, 960);
    EXPECT_NEAR(source.time(), 0.005, 1e-9);
    source.play();
    const auto resumed = render(*mixer, 960);
    EXPECT_EQ(resumed[239 * 2], 0.5f);
    EXPECT_EQ(resumed[240 * 2], 0.0f) << "resumed where it paused, so it ends half way";
}

// The audio thread may report on a voice after the game has asked for a change it has not taken in
// yet. A full queue makes that happen here: the change waits while a mix runs and reports.
TEST(AudioMixerTest, AReportOlderThanTheGamesLatestChangeIsIgnored) {
    struct Case {
        const char* name;
        bool playingFirst;
        void (AudioSource::*change)();
        bool expected;
    };
    for (const Case c : {Case{"stop while playing", true, &AudioSource::stop, false},
                         Case{"play while stopped", false, &AudioSource::play, true}}) {
        SCOPED_TRACE(c.name);
        auto mixer = std::make_shared<AudioMixer>();
        AudioSource source(mixer);
        source.setClip(constantClip(0.5f, 1));
        if (c.playingFirst) source.play();
        // Takes in the set-up commands and so empties the queue; the kCapacity volume calls then
        // fill it, leaving no room for the change.
        render(*mixer, 1);
        for (size_t i = 0; i < AudioCommandQueue::kCapacity; ++i)
            source.setVolume(1);
        (source.*c.change)();
        render(*mixer, 1); // has not yet taken in the change, and tells the old state
        EXPECT_EQ(source.isPlaying(), c.expected);
        render(*mixer, 1);
        EXPECT_EQ(source.isPlaying(), c.expected) << "once the change is heard";
    }
}

// The game posts far more than the queue holds, with no mix in between. What does not fit waits
// in order on the game's side and goes down as the mixes make room: nothing is dropped, no call
// waits, and the last change of each setting wins.
TEST(AudioMixerTest, ABurstLargerThanTheQueueWaitsInOrderAndIsAllHeard) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 1));
    source.play();
    const int burst = 3 * static_cast<int>(AudioCommandQueue::kCapacity) + 7;
    for (int i = 0; i < burst; ++i)
        source.setVolume(i % 2 ? 0.2f : 0.6f);
    // Unlike either burst value, so a lost or reordered last command would change the rendered
    // level.
    source.setVolume(0.25f);
    constexpr float kQuiet = 1.0f / 4096; // so that the sum of the burst is exact
    const auto quiet = constantClip(kQuiet, 1);
    for (int i = 0; i < burst; ++i)
        mixer->playOneShot(quiet, 1, 1);
    EXPECT_EQ(mixer->playingVoices(), burst + 1) << "the game counts them at once";
    EXPECT_EQ(source.volume(), 0.25f);

    // Three commands up to play(), the burst of volumes, the final volume and the burst of
    // one-shots: 6 * kCapacity + 18 in all. Rounded up to whole queue loads, that is seven mixes
    // for any capacity from 18 up.
    const int commands = 3 + 2 * burst + 1;
    const int mixes = (commands + static_cast<int>(AudioCommandQueue::kCapacity) - 1) /
                      static_cast<int>(AudioCommandQueue::kCapacity);
    std::vector<float> out;
    for (int i = 0; i < mixes; ++i) {
        // One frame a mix moves the 1 s clips hardly at all, so every voice still sounds in the
        // last render, the one compared below.
        out = render(*mixer, 1);
        mixer->update();
    }
    EXPECT_EQ(out[0], 0.25f * 0.5f + static_cast<float>(burst) * kQuiet);
    EXPECT_EQ(mixer->playingVoices(), burst + 1);
}

// A real audio thread mixes all along; every answer the game gets must be the one it asked for.
TEST(AudioMixerTest, GameCallsAnswerAtOnceWhileTheAudioThreadMixes) {
    auto mixer = std::make_shared<AudioMixer>();
    std::atomic<bool> done = false;
    std::thread audioThread([&] {
        std::vector<float> out(256 * AudioMixer::kChannels);
        while (!done)
            mixer->render(out.data(), 256);
    });
    const AudioClipPtr clips[] = {constantClip(0.25f, 1), constantClip(0.5f, 0.5)};
    const auto blip = constantClip(0.1f, 0.001);
    {
        AudioSource source(mixer);
        // Looping keeps the source from ending by itself between play() and the isPlaying() check,
        // however fast the other thread mixes.
        source.setLoop(true);
        for (int i = 0; i < 2000; ++i) {
            source.setClip(clips[i % 2]);
            source.setVolume(static_cast<float>(i % 10) / 10);
            source.play();
            ASSERT_TRUE(source.isPlaying()) << "round " << i;
            ASSERT_EQ(source.clip(), clips[i % 2]);
            ASSERT_EQ(source.volume(), static_cast<float>(i % 10) / 10);
            source.pause();
            ASSERT_FALSE(source.isPlaying()) << "round " << i;
            // 0.125 lies inside both clips, so it isn't clamped, and binary floating point holds
            // it exactly, which allows ASSERT_EQ.
            source.setTime(0.125);
            ASSERT_EQ(source.time(), 0.125) << "round " << i;
            mixer->playOneShot(blip, 1, 1);
        }
        source.stop();
        EXPECT_FALSE(source.isPlaying());
    }
    // Joining first leaves this thread as the only one that renders; the loop below would
    // otherwise put a second consumer on the command queue.
    done = true;
    audioThread.join();

    // What still waits goes down a queue's worth a mix (six commands a round: twelve mixes at
    // most), the last one-shots end, and telling up to 2000 endings takes two report queues.
    for (int i = 0; i < 16; ++i) {
        render(*mixer, 256);
        mixer->update();
    }
    const auto out = render(*mixer, 256);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
    EXPECT_EQ(mixer->playingVoices(), 0);
}

TEST(AudioMixerTest, SourceEndsOrLoopsAtTheEndOfItsClip) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto mixer = std::make_shared<AudioMixer>();
        AudioSource source(mixer);
        source.setClip(constantClip(0.5f, 0.1));
        source.setLoop(loop);
        source.play();

        // 12000 frames over a clip of 4800: two full passes and 2400 frames more leave a looping
        // source at 0.05 s, while a single play has ended and gone back to 0.
        const auto out = render(*mixer, kRate / 4); // 0.25 s of a 0.1 s clip
        EXPECT_EQ(source.isPlaying(), loop);
        EXPECT_NEAR(source.time(), loop ? 0.05 : 0, 1e-9);
        EXPECT_EQ(out.back(), loop ? 0.5f : 0.0f);
        EXPECT_NEAR(mixer->time(), 0.25, 1e-12);
    }
}

TEST(AudioMixerTest, SourcePlayPauseStopAndTimeFollowTheClock) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource source(mixer);
    source.setClip(constantClip(0.5f, 2));

    source.play();
    // Moves the clock and the voices without an output buffer, so times can be checked without
    // rendering.
    mixer->advance(0.5);
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
    source.pause();
    mixer->advance(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-9) << "paused time holds";
    source.play();
    mixer->advance(0.25);
    EXPECT_NEAR(source.time(), 0.75, 1e-9) << "play after pause resumes";
    source.play();
    EXPECT_EQ(source.time(), 0) << "play while playing starts over";
    mixer->advance(0.25);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    source.setTime(1.5);
    source.play();
    mixer->advance(0.25);
    EXPECT_NEAR(source.time(), 1.75, 1e-9) << "play starts from a time set while stopped";
    // Past the end of the 2 s clip, so the time is clamped to its length.
    source.setTime(99);
    EXPECT_NEAR(source.time(), 2, 1e-9);
}

TEST(AudioMixerTest, SourceWithoutClipPlaysNothing) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource source(mixer);
    source.play();
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer->playingVoices(), 0);
    const auto out = render(*mixer, 64);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
}

TEST(AudioMixerTest, DestroyedSourceFallsSilent) {
    auto mixer = std::make_shared<AudioMixer>();
    {
        AudioSource source(mixer);
        source.setClip(constantClip(0.5f, 1));
        source.play();
        EXPECT_EQ(mixer->playingVoices(), 1);
    }
    // The count drops as soon as the destructor has run, before any mix; the render below proves
    // the mix hears of it too.
    EXPECT_EQ(mixer->playingVoices(), 0);
    EXPECT_EQ(render(*mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, NamedParametersAreKeptAndVolumeStartsAtZeroDecibels) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.parameter("Volume"), 0.0f);
    // An unset name gives nullopt, which tells it apart from a parameter set to 0.
    EXPECT_EQ(mixer.parameter("PitchShifterPitch"), std::nullopt);
    mixer.setParameter("PitchShifterPitch", 1.5f);
    mixer.setParameter("Volume", -80);
    EXPECT_EQ(mixer.parameter("PitchShifterPitch"), 1.5f);
    EXPECT_EQ(mixer.parameter("Volume"), -80.0f);
    // Output volume is clamped to 1, while the parameters above are kept as given.
    mixer.setOutputVolume(3);
    EXPECT_EQ(mixer.outputVolume(), 1.0f);
}

} // namespace
