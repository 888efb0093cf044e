/*
 * Feeds sound files of known content to the clip decoder and to the library that finds clips by
 * name. Good files must come back with their rate, channels and samples, while files out of bounds
 * or unreadable must give null and a log line. A CapturedLog is set up before the calls whose
 * lines a test counts or searches.
 */
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioClipLibrary.hpp"

#include "AudioTestSounds.hpp"
#include "tests/platform/SaveTestSupport.hpp"
#include "tests/support/SoundBytes.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace paw::platform;
using paw::test::CapturedLog;
using paw::test::TempFolder;

namespace {

// The search goes on one character after each hit, so overlapping matches count: "aa" occurs twice
// in "aaa".
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct SoundFile {
    const char* extension;
    // A libsndfile format: container and sample encoding joined with a bitwise or.
    int format;
    int rate;
    int channels;
    float tolerance; // lossy formats come back close, not equal
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside SoundFile. It
// makes a failing case print its format instead of raw bytes.
void PrintTo(const SoundFile& f, std::ostream* os) {
    *os << f.extension << " " << f.rate << " Hz, " << f.channels << " channel(s)";
}

class AudioClipFormatTest : public ::testing::TestWithParam<SoundFile> {};

TEST_P(AudioClipFormatTest, LoadsByNameWithRateChannelsAndSamples) {
    const SoundFile f = GetParam();
    TempFolder assets("audio-clip");
    std::filesystem::create_directories(assets / "Audio");
    const auto samples = paw::test::sine(f.rate, f.channels, 0.5);
    ASSERT_TRUE(paw::test::writeSound(assets / "Audio" / (std::string("Bark") + f.extension), f.format,
                                      f.rate, f.channels, samples));

    AudioClipLibrary library(assets.path());
    const AudioClipPtr clip = library.get("Bark");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Bark");
    EXPECT_EQ(clip->sampleRate(), f.rate);
    EXPECT_EQ(clip->channels(), f.channels);
    ASSERT_EQ(clip->samples().size(), samples.size());
    // Length goes by frames, not samples: the 22050 Hz stereo file has 11025 frames, which is 0.5
    // s just as in mono.
    EXPECT_NEAR(clip->length(), 0.5, 1e-9);
    // The clip keeps its samples in 16-bit steps, so even the float file with tolerance 0 may be
    // off by rounding, which kStep allows for.
    EXPECT_LE(paw::test::worstDifference(*clip, samples), f.tolerance + AudioClip::kStep);
    EXPECT_EQ(library.get("Bark"), clip) << "a clip is loaded once and kept";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipFormatTest,
    ::testing::Values(SoundFile{".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 0},
                      SoundFile{".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 1e-4f},
                      SoundFile{".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.05f}));

// A FLAC stream header (42 bytes, nothing after it) claiming 2^36 - 1 samples at 44.1 kHz.
std::string flacClaimingForever() {
    std::string out = "fLaC";
    // The length is given because the literal holds zero bytes; without it the string would end
    // after the first byte. The 34 bytes announced here are the 4 + 6 + 8 + 16 appended below.
    out += std::string("\x80\x00\x00\x22", 4); // the last block, STREAMINFO, 34 bytes
    out += std::string("\x10\x00\x10\x00", 4); // block sizes 4096
    out += std::string(6, '\0');                  // frame sizes unknown
    // 20 bits of rate (44100), 3 of channels - 1 (0), 5 of bits - 1 (15), 36 of samples.
    const std::uint64_t packed = (std::uint64_t{44100} << 44) | (std::uint64_t{15} << 36) | 0xFFFFFFFFFull;
    // FLAC stores the most significant byte first. In packed the rate is shifted by 44 to leave
    // room for the 3 + 5 + 36 bits after it; channels - 1 is 0 and needs no term.
    for (int i = 7; i >= 0; --i)
        out += static_cast<char>((packed >> (8 * i)) & 0xFF);
    out += std::string(16, '\0'); // MD5
    return out;
}

TEST(AudioClipStepsTest, FloatSamplesRoundToTheNearestStepAndClipBeyondFullScale) {
    // One step is 1/32768, so 0.5 becomes 16384. 1.0 would be 32768, one above the largest 16-bit
    // value, and is held at 32767, while -1.0 fits as -32768. The last two tell rounding from
    // truncation: -3.6 steps become -4, not -3.
    const std::vector<float> given{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -2.0f, 3.4f / 32768, -3.6f / 32768};
    const std::vector<AudioClip::Sample> kept{0, 16384, -16384, 32767, -32768, 32767, -32768, 3, -4};
    const AudioClip clip("steps", 16000, 1, given);
    EXPECT_EQ(clip.samples(), kept);
    EXPECT_EQ(clip.sample(1, 0), 0.5f);
}

TEST(AudioClipBoundsTest, FilesOutsideTheBoundsAreRefusedWithALogLine) {
    // The cases close in on the limits from both sides: 7999 Hz is refused and 8000 Hz loads, 9
    // channels are refused and 8 load. The same 16 s of sound fails or loads by the maxSeconds
    // passed in, so the length limit is the caller's choice.
    const struct {
        const char* what;
        std::string bytes;
        double maxSeconds;
        const char* log; // "" when the clip loads
    } cases[] = {
        {"1 Hz", paw::test::silentWav(1, 1, 40000), AudioClip::kMaxClipSeconds, "1 Hz, 1 channels"},
        {"7999 Hz", paw::test::silentWav(7999, 1, 100), AudioClip::kMaxClipSeconds, "7999 Hz"},
        {"384 kHz", paw::test::silentWav(384000, 1, 100), AudioClip::kMaxClipSeconds, "384000 Hz"},
        {"9 channels", paw::test::silentWav(48000, 9, 100), AudioClip::kMaxClipSeconds, "9 channels"},
        {"16 s for the microphone", paw::test::silentWav(8000, 1, 16 * 8000), 15, "longer than 15 s"},
        {"16 s as a game clip", paw::test::silentWav(8000, 1, 16 * 8000), AudioClip::kMaxClipSeconds, ""},
        {"8 channels at 192 kHz", paw::test::silentWav(192000, 8, 100), AudioClip::kMaxClipSeconds, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so a line logged by an earlier one cannot satisfy this
        // search.
        CapturedLog log;
        const AudioClipPtr clip = AudioClip::decode(c.bytes, c.what, c.maxSeconds);
        if (*c.log) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_NE(log.text().find(c.log), std::string::npos) << log.text();
        } else {
            ASSERT_NE(clip, nullptr) << log.text();
        }
    }
}

TEST(AudioClipBoundsTest, TheLengthIsWhatDecodesNotWhatTheHeaderClaims) {
    TempFolder folder("audio-bounds");
    // The temporary stream closes at the end of the statement, so the bytes are on file before
    // load opens it.
    std::ofstream(folder / "forever.flac", std::ios::binary) << flacClaimingForever();
    const AudioClipPtr clip = AudioClip::load(folder / "forever.flac", "forever");
    // Nothing follows the header, so nothing decodes: no buffer sized for 2^36 samples.
    ASSERT_NE(clip, nullptr);
    // A readable header with no sound after it gives an empty clip, not a null one.
    EXPECT_EQ(clip->frames(), 0);
}

TEST(AudioClipLibraryTest, MissingOrUnreadableClipIsNullAndLoggedOncePerName) {
    TempFolder assets("audio-missing");
    std::filesystem::create_directories(assets / "Audio");
    std::ofstream(assets / "Audio" / "Broken.wav") << "RIFF but not really a sound";
    CapturedLog log;
    AudioClipLibrary library(assets.path());

    // Asking three times shows that a failure is remembered too: a library that tried again would
    // log again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(library.get("Missing"), nullptr);
        EXPECT_EQ(library.get("Broken"), nullptr);
    }

    EXPECT_EQ(occurrences(log.text(), "AudioClipLibrary.get: no clip 'Missing'"), 1u);
    EXPECT_EQ(occurrences(log.text(), "AudioClip.load: cannot read"), 1u);
    // Counts the name in the whole log, so the library must not add a line of its own to the one
    // from AudioClip.load.
    EXPECT_EQ(occurrences(log.text(), "Broken"), 1u);
}

TEST(AudioClipLibraryTest, ANameWithAnExtensionIsRefusedWithOneWarning) {
    TempFolder assets("audio-extension");
    std::filesystem::create_directories(assets / "Audio");
    // The file does exist, so the refusal below is due to the name alone, and the plain "click"
    // must still load.
    ASSERT_TRUE(
        paw::test::writeWav(assets / "Audio" / "click.wav", 48000, 1, paw::test::sine(48000, 1, 0.1)));
    CapturedLog log;
    AudioClipLibrary library(assets.path());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(library.get("click.wav"), nullptr);
    EXPECT_NE(library.get("click"), nullptr);
    EXPECT_EQ(occurrences(log.text(), "clip 'click.wav' is named with its extension"), 1u) << log.text();
    // The warning about the extension takes the place of the "no clip" line rather than joining
    // it.
    EXPECT_EQ(occurrences(log.text(), "no clip"), 0u);
}

} // namespace
