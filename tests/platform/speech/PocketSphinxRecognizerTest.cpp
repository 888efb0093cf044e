/*
 * Checks the recogniser end to end by feeding it synthesised speech or plain silence in place of a
 * live microphone and comparing the events it sends. Most tests go through listen(), which plays
 * one clip through one fresh recogniser, ticking it until the turn is over, and hands back the
 * events in order. finalText() then reduces that list to the recognised phrase, or to nothing for
 * a miss. The fixture skips its tests where the acoustic model or espeak-ng is absent, so they
 * need both; the missing-model test stands outside it.
 */
#include "platform/speech/PocketSphinxRecognizer.hpp"
#include "SpokenPhrase.hpp"
#include "platform/audio/WavMicrophone.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace paw::platform {
namespace {

// A few phrases where one holds another; the game's own list is heard in the talk tests.
const std::vector<std::string> kPhrases = {"sit down", "sit", "i love you", "hello", "good boy", "how are you"};

bool modelInstalled() {
    return std::filesystem::exists(std::filesystem::path(PocketSphinxRecognizer::kDebianModel) / "en-us");
}

// One listening turn over `clip` at 60 frames a second; the events in the order they came.
std::vector<SpeechEvent> listen(const AudioClip& clip) {
    // The listener, the language and then the start come in this order, so that the events of the
    // start itself are already collected.
    auto recognizer = PocketSphinxRecognizer::create(kPhrases, std::make_unique<WavMicrophone>(clip));
    EXPECT_TRUE(recognizer);
    if (!recognizer) return {};
    std::vector<SpeechEvent> events;
    recognizer->setListener([&](const SpeechEvent& e) { events.push_back(e); });
    recognizer->setDetectionLanguage("en-US");
    recognizer->startRecording(true);
    // The cap of 720 frames, 12 seconds of ticks, keeps a turn that never ends from hanging the
    // test. Frame 0 is ticked whatever isRecording() says, so a recogniser that is not yet
    // recording straight after the start still gets its first tick.
    for (int frame = 0; frame < 60 * 12 && (frame == 0 || recognizer->isRecording()); ++frame)
        recognizer->tick(1.0 / 60);
    recognizer->tick(1.0 / 60);
    EXPECT_FALSE(recognizer->isRecording());
    return events;
}

std::optional<std::string> finalText(const std::vector<SpeechEvent>& events) {
    for (const SpeechEvent& e : events)
        if (e.kind == SpeechEvent::Kind::finalResult) return e.text;
    return std::nullopt;
}

class PocketSphinxRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!modelInstalled()) GTEST_SKIP() << "pocketsphinx-en-us is not installed";
        if (!EspeakSynth::initialize()) GTEST_SKIP() << "espeak-ng is not installed";
    }
};

TEST_F(PocketSphinxRecognizerTest, SpokenPhrasesGiveTheirKeyword) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // The longer phrase wins over one inside it.
        {"sit down", "sit down"},
        // A phrase inside a longer sentence.
        {"can you please sit", "sit"},
        {"good boy", "good boy"},
        {"how are you", "how are you"},
    };
    for (const auto& [said, heard] : cases) {
        SCOPED_TRACE(said);
        const std::vector<SpeechEvent> events = listen(*test::spokenPhrase(said));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().kind, SpeechEvent::Kind::readyForSpeech);
        // An optional equals a plain string only when it holds one, so a miss fails here as surely
        // as a wrong phrase.
        EXPECT_EQ(finalText(events), heard);
    }
}

TEST_F(PocketSphinxRecognizerTest, OtherSpeechEndsInAMiss) {
    for (const char* said : {"the weather is nice today", "I went to the shop to buy some bread",
                             "my brother likes to read books", "tell me something funny"}) {
        SCOPED_TRACE(said);
        const std::vector<SpeechEvent> events = listen(*test::spokenPhrase(said));
        EXPECT_EQ(finalText(events), std::nullopt);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().kind, SpeechEvent::Kind::errorDuringRecording);
        EXPECT_EQ(events.back().text, "no match");
    }
}

TEST_F(PocketSphinxRecognizerTest, SilenceTimesOut) {
    // Pure zeros, without the noise floor that spokenPhrase() adds, so nothing in the clip can
    // pass for speech.
    const AudioClip silence("silence", MicrophoneStream::kSampleRate, 1, std::vector<float>(16000, 0.0f));
    const std::vector<SpeechEvent> events = listen(silence);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().kind, SpeechEvent::Kind::errorDuringRecording);
    EXPECT_EQ(events.back().text, "speech timeout");
}

TEST_F(PocketSphinxRecognizerTest, OtherLanguagesAreUnavailable) {
    auto recognizer = PocketSphinxRecognizer::create(
        kPhrases, std::make_unique<WavMicrophone>(*test::spokenPhrase("hello")));
    ASSERT_TRUE(recognizer);
    recognizer->setDetectionLanguage("de_DE");
    EXPECT_FALSE(recognizer->existsOnDevice());
    std::vector<SpeechEvent> events;
    recognizer->setListener([&](const SpeechEvent& e) { events.push_back(e); });
    recognizer->startRecording(true);
    recognizer->tick(1.0 / 60);
    EXPECT_FALSE(recognizer->isRecording());
    // The refusal is the only event: no readyForSpeech comes before it.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, SpeechEvent::Kind::errorOnStart);
}

// A plain TEST, not the fixture, so it also runs on machines without the model. The path given
// here replaces the default one, and the failure shows as a null pointer.
TEST(PocketSphinxRecognizerSetup, AMissingModelGivesNoRecognizer) {
    const AudioClip silence("silence", MicrophoneStream::kSampleRate, 1, std::vector<float>(10, 0.0f));
    EXPECT_EQ(PocketSphinxRecognizer::create(kPhrases, std::make_unique<WavMicrophone>(silence),
                                             "/nonexistent/model"),
              nullptr);
}

} // namespace
} // namespace paw::platform
