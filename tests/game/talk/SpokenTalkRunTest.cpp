/*
 * Runs the game headless from its first start with a synthesized sentence as microphone input, and
 * checks what the pet answers. answerToSaying() writes the sentence to a WAV file, scripts the
 * taps, and reads the cloud from the state dump and the secrets from the preferences. The fixture
 * skips the tests where the speech model or the synthesizer is not installed.
 */
#include "tests/game/talk/TalkFixture.hpp"
#include "tests/platform/speech/SpokenPhrase.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/speech/PocketSphinxRecognizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr int kSecrets = 30;
constexpr int kJokeSecret = 17;
// Each name is a getter with its own lines; a reply from any of them counts as a joke.
constexpr std::array kJokes = {"barkjoke", "wooferjoke", "bulljoke", "watchjoke", "hotdogjoke", "catjoke"};

struct Answer {
    std::string cloud;        // the pet's cloud a few seconds after the press
    std::vector<int> secrets; // the secrets saved by then
};

// The headless microphone hears a sentence espeak-ng spoke; the talk button listens with the
// English recogniser.
Answer answerToSaying(const std::string& sentence, const std::string& voice = {},
                      int wordsPerMinute = platform::EspeakSynth::kWordsPerMinute) {
    // Declared before the run, so it is destroyed after it and the WAV file exists as long as the
    // game may read it.
    TempFolder folder("spoken-talk");
    const platform::AudioClipPtr clip = spokenPhrase(sentence, voice, wordsPerMinute);
    const auto wav = folder.path() / "said.wav";
    EXPECT_TRUE(writePcmWav(wav, *clip));
    // The help is closed 0.3 after the press; the look at 26.5 follows both taps, the one at 30
    // leaves time for the reply, and both come before the quit at 40.
    ScriptedRun run(firstRunGateScript() + "at 26 tap SpeakButton\nat 26.3 tap CloseBtnHtoS\nat 40 quit\n",
                    std::nullopt, wav);
    run.pastTheTutorial();
    const auto listening = run.runUntil(26.5);
    // The typed box is what a press opens when there is no recogniser, so its absence shows that
    // the game listens.
    EXPECT_FALSE(shownInDump(listening["objects"], "writeStuff")) << "the typed box opened";
    Answer answer{shownText(run.runUntil(30)["objects"], "DogSayText"), {}};
    // Keys run from secretA1 to secretA30, and a key never saved reads 0.
    for (int n = 1; n <= kSecrets; ++n)
        if (run.preferences().getInt("secretA" + std::to_string(n), 0) == 1) answer.secrets.push_back(n);
    return answer;
}

class SpokenTalkRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(platform::PocketSphinxRecognizer::kDebianModel) /
                                     "en-us"))
            GTEST_SKIP() << "pocketsphinx-en-us is not installed";
        if (!platform::EspeakSynth::initialize()) GTEST_SKIP() << "espeak-ng is not installed";
    }
};

TEST_F(SpokenTalkRun, ASpokenGoodBoyIsAnswered) {
    const std::string cloud = answerToSaying("good boy").cloud;
    EXPECT_TRUE(isLineOf("goodboysay", cloud)) << cloud;
}

TEST_F(SpokenTalkRun, ASpokenJokeRequestGetsAJokeAndItsSecret) {
    const Answer answer = answerToSaying("tell me a joke");
    const bool joke = std::any_of(kJokes.begin(), kJokes.end(), [&](const char* getter) { return isLineOf(getter, answer.cloud); });
    EXPECT_TRUE(joke) << answer.cloud;
    // Compares the whole list, so a second secret saved along with number 17 fails as well.
    EXPECT_EQ(answer.secrets, std::vector<int>{kJokeSecret});
}

TEST_F(SpokenTalkRun, OtherSpeechGetsNoKeywordReply) {
    const Answer answer = answerToSaying("the weather is nice today");
    EXPECT_FALSE(isLineOf("goodboysay", answer.cloud)) << answer.cloud;
    EXPECT_FALSE(isLineOf("hellohi", answer.cloud)) << answer.cloud;
    EXPECT_TRUE(answer.secrets.empty());
}

} // namespace
} // namespace paw::test
