#include "tests/game/talk/TalkFixture.hpp"
#include "tests/platform/speech/SpokenPhrase.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/speech/PocketSphinxRecognizer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The headless microphone hears a sentence espeak-ng spoke; the talk button listens with the
// English recogniser. Returns the pet's cloud a few seconds after the press.
std::string cloudAfterSaying(const std::string& sentence) {
    TempFolder folder("spoken-talk");
    const platform::AudioClipPtr clip = spokenPhrase(sentence);
    const auto wav = folder.path() / "said.wav";
    EXPECT_TRUE(writePcmWav(wav, *clip));
    ScriptedRun run(firstRunGateScript() + "at 26 tap SpeakButton\nat 26.3 tap CloseBtnHtoS\nat 40 quit\n",
                    std::nullopt, wav);
    run.pastTheTutorial();
    const auto listening = run.runUntil(26.5);
    EXPECT_FALSE(shownInDump(listening["objects"], "writeStuff")) << "the typed box opened";
    return shownText(run.runUntil(30)["objects"], "DogSayText");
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
    const std::string cloud = cloudAfterSaying("good boy");
    EXPECT_TRUE(isLineOf("goodboysay", cloud)) << cloud;
}

TEST_F(SpokenTalkRun, OtherSpeechGetsNoKeywordReply) {
    const std::string cloud = cloudAfterSaying("the weather is nice today");
    EXPECT_FALSE(isLineOf("goodboysay", cloud)) << cloud;
    EXPECT_FALSE(isLineOf("hellohi", cloud)) << cloud;
}

} // namespace
} // namespace paw::test
