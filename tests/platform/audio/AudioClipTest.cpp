#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioClipLibrary.hpp"

#include "AudioTestSounds.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace paw::platform;
using paw::test::CapturedLog;
using paw::test::TempFolder;

namespace {

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct SoundFile {
    const char* extension;
    int format;
    int rate;
    int channels;
    float tolerance; // lossy formats come back close, not equal
};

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
    EXPECT_NEAR(clip->length(), 0.5, 1e-9);
    float worst = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(clip->samples()[i] - samples[i]));
    EXPECT_LE(worst, f.tolerance);
    EXPECT_EQ(library.get("Bark"), clip) << "a clip is loaded once and kept";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipFormatTest,
    ::testing::Values(SoundFile{".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 0},
                      SoundFile{".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 1e-4f},
                      SoundFile{".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.05f}));

TEST(AudioClipLibraryTest, MissingOrUnreadableClipIsNullAndLoggedOncePerName) {
    TempFolder assets("audio-missing");
    std::filesystem::create_directories(assets / "Audio");
    std::ofstream(assets / "Audio" / "Broken.wav") << "RIFF but not really a sound";
    CapturedLog log;
    AudioClipLibrary library(assets.path());

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(library.get("Missing"), nullptr);
        EXPECT_EQ(library.get("Broken"), nullptr);
    }

    EXPECT_EQ(occurrences(log.text(), "AudioClipLibrary.get: no clip 'Missing'"), 1u);
    EXPECT_EQ(occurrences(log.text(), "AudioClip.load: cannot read"), 1u);
    EXPECT_EQ(occurrences(log.text(), "Broken"), 1u);
}

TEST(AudioClipLibraryTest, ANameWithAnExtensionIsRefusedWithOneWarning) {
    TempFolder assets("audio-extension");
    std::filesystem::create_directories(assets / "Audio");
    ASSERT_TRUE(
        paw::test::writeWav(assets / "Audio" / "click.wav", 48000, 1, paw::test::sine(48000, 1, 0.1)));
    CapturedLog log;
    AudioClipLibrary library(assets.path());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(library.get("click.wav"), nullptr);
    EXPECT_NE(library.get("click"), nullptr);
    EXPECT_EQ(occurrences(log.text(), "clip 'click.wav' is named with its extension"), 1u) << log.text();
    EXPECT_EQ(occurrences(log.text(), "no clip"), 0u);
}

} // namespace
