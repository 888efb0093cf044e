/*
 * Drives a HeadlessAudio with tick() as its clock, so start times, voice ends and recording
 * lengths can be checked as plain sums. Sources play clips looked up by name, and each start lands
 * in history() with the values it was played with. The microphone tests feed a wav file, or
 * nothing, through the same ticks. The last two tests go through openAudio() instead and steer SDL
 * by environment variable to see which backend comes back.
 */
#include "platform/audio/AudioFactory.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/audio/SdlAudio.hpp"

#include "AudioTestSounds.hpp"
#include "tests/platform/SaveTestSupport.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <gtest/gtest.h>

using namespace paw::platform;
using paw::test::CapturedLog;
using paw::test::ScopedEnv;
using paw::test::TempFolder;

namespace {

// Assets with Audio/Bark.wav (1 s) and Audio/Meow.wav (0.5 s), both mono at 44.1 kHz.
class AudioHeadlessTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so audio_ is made while the folder is
    // still empty; the tests rely on clip() finding files written afterwards.
    AudioHeadlessTest() {
        std::filesystem::create_directories(assets_ / "Audio");
        paw::test::writeWav(assets_ / "Audio" / "Bark.wav", 44100, 1, paw::test::sine(44100, 1, 1.0));
        paw::test::writeWav(assets_ / "Audio" / "Meow.wav", 44100, 1, paw::test::sine(44100, 1, 0.5));
    }

    // Has to stay declared before audio_, whose initialiser reads its path; it is also destroyed
    // after audio_.
    TempFolder assets_{"audio-headless"};
    HeadlessAudio audio_{assets_.path()};
};

TEST_F(AudioHeadlessTest, RecordsOverlappingOneShotsWithTheirStartTimes) {
    auto source = audio_.createSource();
    source->setVolume(0.8f);
    source->setPitch(1.25f);
    audio_.tick(0.1);
    // The recorded volume is the source's times the one given here: 0.8 * 0.5 = 0.4. The second
    // call gives none and is recorded at the source's 0.8.
    source->playOneShot(audio_.clip("Bark"), 0.5f);
    audio_.tick(0.25);
    source->playOneShot(audio_.clip("Meow"));

    EXPECT_EQ(audio_.mixer().playingVoices(), 2) << "the second starts while the first still plays";
    const auto h = audio_.history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].clip, "Bark");
    EXPECT_NEAR(h[0].startTime, 0.1, 1e-12);
    EXPECT_FLOAT_EQ(h[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(h[0].pitch, 1.25f);
    EXPECT_TRUE(h[0].oneShot);
    EXPECT_EQ(h[1].clip, "Meow");
    EXPECT_NEAR(h[1].startTime, 0.35, 1e-12);
    EXPECT_FLOAT_EQ(h[1].volume, 0.8f);

    // Pitch 1.25 shortens Bark to 0.8 s (0.1 to 0.9) and Meow to 0.4 s (0.35 to 0.75), and this
    // tick brings the clock to 0.85.
    audio_.tick(0.5); // Meow (0.5 s at pitch 1.25) has ended, Bark not yet
    EXPECT_EQ(audio_.mixer().playingVoices(), 1);
    audio_.tick(1);
    EXPECT_EQ(audio_.mixer().playingVoices(), 0);
}

TEST_F(AudioHeadlessTest, RecordedGainFollowsMasterDecibelsAndOutputVolume) {
    struct Case {
        float masterDb;
        float outputVolume;
        float expectedGain; // of a source at volume 0.5
    };
    auto source = audio_.createSource();
    source->setClip(audio_.clip("Bark"));
    source->setVolume(0.5f);
    // -20 dB is a factor of 0.1, so 0.5 becomes 0.05. By the same formula -80 dB would leave
    // 0.00005, more than the tolerance, so the test demands true silence there.
    for (const Case c : {Case{0, 1, 0.5f}, Case{-80, 1, 0}, Case{-20, 1, 0.05f}, Case{0, 0, 0}}) {
        audio_.mixer().setParameter("Volume", c.masterDb);
        audio_.mixer().setOutputVolume(c.outputVolume);
        // No time passes between rounds, so from the second on this restarts a playing source;
        // each call still has to add an entry.
        source->play();
        const AudioPlay last = audio_.history().back();
        EXPECT_FALSE(last.oneShot);
        EXPECT_EQ(last.masterDb, c.masterDb);
        EXPECT_NEAR(last.gain, c.expectedGain, 1e-6f) << c.masterDb << " dB, output " << c.outputVolume;
    }
}

TEST_F(AudioHeadlessTest, MissingClipPlaysNothingAndIsLoggedOnce) {
    CapturedLog log;
    auto source = audio_.createSource();
    for (int i = 0; i < 3; ++i) {
        source->setClip(audio_.clip("Woof"));
        source->play();
        source->playOneShot(audio_.clip("Woof"));
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio_.history().empty());
    const std::string text = log.text();
    const auto first = text.find("no clip 'Woof'");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just past the first hit proves that six lookups left a single message.
    EXPECT_EQ(text.find("no clip 'Woof'", first + 1), std::string::npos);
}

TEST_F(AudioHeadlessTest, MicrophoneHearsTheNamedWavUntilStoppedOrFull) {
    const auto input = paw::test::sine(16000, 1, 2.0, 220);
    paw::test::writeWav(assets_ / "voice.wav", 16000, 1, input);
    audio_.setMicrophoneInput(assets_ / "voice.wav");
    EXPECT_EQ(audio_.stopRecording(), nullptr) << "nothing was being recorded";

    struct Case {
        float maxSeconds;
        int ticks; // of 0.25 s
        bool stillRecording;
        double expectedSeconds;
    };
    // Three ticks give 0.75 s; six would give 1.5 s, but the limit ends the recording at 1.0;
    // twelve make 3 s, yet the clip stops at the file's 2 s while recording goes on.
    for (const Case c : {Case{5, 3, true, 0.75}, Case{1, 6, false, 1.0}, Case{5, 12, true, 2.0}}) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxSeconds << ", " << c.ticks << " ticks");
        audio_.startRecording(c.maxSeconds, {});
        for (int i = 0; i < c.ticks; ++i)
            audio_.tick(0.25);
        EXPECT_EQ(audio_.isRecording(), c.stillRecording);
        const AudioClipPtr clip = audio_.stopRecording();
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(audio_.isRecording());
        EXPECT_EQ(clip->sampleRate(), 16000);
        EXPECT_NEAR(clip->length(), c.expectedSeconds, 1e-9) << "never more than the file holds";
        const std::vector<float> heard(input.begin(), input.begin() + static_cast<long>(clip->samples().size()));
        EXPECT_LE(paw::test::worstDifference(*clip, heard), AudioClip::kStep);
    }
}

TEST_F(AudioHeadlessTest, MicrophoneWithoutInputHearsSilence) {
    audio_.startRecording(3, {});
    audio_.tick(0.5);
    const AudioClipPtr clip = audio_.stopRecording();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5, 1e-9);
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](AudioClip::Sample s) { return s == 0; }));
}

TEST(AudioFactoryTest, FallsBackToTheHeadlessMixerWhenNoDeviceOpens) {
    // Set before openAudio() because SDL reads the variable when its audio starts; an unknown name
    // makes that fail.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    CapturedLog log;
    TempFolder assets("audio-fallback");
    auto audio = openAudio(assets.path());
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<HeadlessAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.contains("SdlAudio.open: no audio output"));
}

TEST(AudioFactoryTest, OpensSdlOutputWhereADeviceExists) {
    // SDL's dummy driver is a device without hardware: its thread pulls from the mixer as a card would.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    TempFolder assets("audio-sdl");
    std::filesystem::create_directories(assets / "Audio");
    // Five seconds, so that the clip is still running at the isPlaying() check although the device
    // thread consumes it in the meantime.
    paw::test::writeWav(assets / "Audio" / "Bark.wav", 48000, 1, paw::test::sine(48000, 1, 5.0));
    auto audio = openAudio(assets.path());
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);

    auto source = audio->createSource();
    source->setClip(audio->clip("Bark"));
    source->play();
    source->playOneShot(audio->clip("Bark"));
    EXPECT_TRUE(source->isPlaying());
    audio->mixer().setParameter("Volume", -10);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
