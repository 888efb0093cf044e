/*
 * Covers speech output at two levels: the headless double, which looks up voices and records lines
 * without making sound, and the espeak-ng wrapper, which returns real samples. The double is
 * driven by ticks, so its speaking time can be checked exactly. The espeak-ng tests judge a line
 * by its length in seconds, as the sound itself is hard to compare, and are skipped where the
 * library is absent.
 */
#include "platform/speech/EspeakSynth.hpp"
#include "platform/speech/HeadlessTextToSpeech.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace paw::platform {
namespace {

TEST(TextToSpeech, MarkupCharactersOfThePlayersTextBecomeEntities) {
    // The ampersands of the new entities must not be escaped again: "<" has to end as "&lt;" and
    // not as "&amp;lt;".
    EXPECT_EQ(escapeSpeechMarkup(R"(a <break time="9s"/> & 'b')"),
              "a &lt;break time=&quot;9s&quot;/&gt; &amp; &apos;b&apos;");
    EXPECT_EQ(escapeSpeechMarkup("plain words"), "plain words");
}

TEST(TextToSpeech, VoicesAreFoundByCultureWithAFallbackAndByName) {
    HeadlessTextToSpeech tts;
    tts.setVoices({{"Amy", "en-GB"}, {"Bea", "en-US"}, {"Cid", "en-US"}, {"Dan", "fr-FR"}});
    // The index counts only voices of the asked culture, from 0: Bea is 0 and Cid is 1.
    EXPECT_EQ(tts.voiceForCulture("en-US", 1)->name, "Cid");
    // No Italian voice: the first English one.
    EXPECT_EQ(tts.voiceForCulture("it-IT")->name, "Amy");
    EXPECT_FALSE(tts.isVoiceForCultureAvailable("it-IT"));
    // Part of a name is enough for "Da" to find Dan; with the exact flag set, the same text finds
    // nothing.
    EXPECT_EQ(tts.voiceForName("Da")->culture, "fr-FR");
    EXPECT_FALSE(tts.isVoiceForNameAvailable("Da", true));
    // Two voices share en-US, yet it is listed once.
    EXPECT_EQ(tts.cultures(), (std::vector<std::string>{"en-GB", "en-US", "fr-FR"}));
}

TEST(TextToSpeech, TheDoubleRecordsEachLineAndSpeaksForATimeFromItsLength) {
    HeadlessTextToSpeech tts;
    const TtsVoice voice{"German", "de-DE"};
    tts.speakNative("ten chars.", voice, 2, 1.5f, 0.75f, true);
    ASSERT_EQ(tts.spoken().size(), 1u);
    const auto& line = tts.spoken().front();
    EXPECT_EQ(line.text, "ten chars.");
    EXPECT_EQ(line.voice, voice);
    EXPECT_FLOAT_EQ(line.rate, 2);
    EXPECT_FLOAT_EQ(line.pitch, 1.5f);
    EXPECT_FLOAT_EQ(line.volume, 0.75f);
    // (0.3 + 10 * 0.06) / 2 = 0.45 s
    tts.tick(0.44);
    EXPECT_TRUE(tts.isSpeaking());
    tts.tick(0.02);
    EXPECT_FALSE(tts.isSpeaking());

    tts.mute();
    tts.speakNative("muted", voice, 1, 1, 1, true);
    // Still the one line from before: a muted line is neither recorded nor timed.
    EXPECT_EQ(tts.spoken().size(), 1u);
    EXPECT_FALSE(tts.isSpeaking());
}

class Espeak : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EspeakSynth::initialize()) GTEST_SKIP() << "espeak-ng is not installed";
    }
    // Samples divided by samples a second give the length, which holds because the output has a
    // single channel.
    static double seconds(const EspeakSynth::Request& request) {
        return static_cast<double>(EspeakSynth::synthesize(request).size()) / EspeakSynth::sampleRate();
    }
};

TEST_F(Espeak, OffersTheFiveCulturesAndFasterSpeechIsShorter) {
    const auto voices = EspeakSynth::listVoices();
    for (const char* culture : {"en-US", "en-GB", "fr-FR", "de-DE", "es-ES"})
        EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [&](const TtsVoice& v) {
            return v.culture == culture;
        })) << culture;
    const std::string line = "The quick brown dog jumps over the lazy cat.";
    const double normal = seconds({line, "", 1, 1, 1, true});
    const double fast = seconds({line, "", 2, 1, 1, true});
    EXPECT_GT(normal, 1.0);
    // Double rate would ideally halve the length; the limit of three quarters leaves room for
    // pauses that do not shrink in step.
    EXPECT_LT(fast, normal * 0.75);
}

TEST_F(Espeak, MarkupTypedByThePlayerIsReadNotObeyed) {
    const double length = seconds({R"(a <break time="9s"/> b)", "", 1, 1, 1, true});
    EXPECT_GT(length, 0.1);
    // If the tag were obeyed, its 9 second pause alone would break this limit; read aloud as text,
    // it stays below.
    EXPECT_LT(length, 6.0);
}

TEST_F(Espeak, ACancelledLineEndsEarly) {
    // Long enough that the whole line would last well over the second allowed below, so a short
    // result can only come from the cancel.
    const std::string line(400, 'a');
    int chunks = 0;
    const auto samples = EspeakSynth::synthesize(
        {line + " the end", "", 1, 1, 1, false}, [&](size_t) { ++chunks; }, [&] { return chunks >= 1; });
    // The cancel check turns true after the first chunk, and no second chunk may follow it.
    EXPECT_EQ(chunks, 1);
    EXPECT_LT(static_cast<double>(samples.size()) / EspeakSynth::sampleRate(), 1.0);
}

} // namespace
} // namespace paw::platform
