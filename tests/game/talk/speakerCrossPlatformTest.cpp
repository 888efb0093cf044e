/*
 * These tests cover how the pet's voice is configured and when a line is really spoken. Each one
 * prepares the simulated device first (SDK level, language, engines, voices) and then calls
 * start(), which creates the player, builds the room and waits until the voice is ready. After
 * that the speaker is driven directly, and the results are read from the recorded speech, the woof
 * count and the stored settings.
 */
#include "tests/game/talk/TalkFixture.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

struct PetVoice : TalkFixture {
    // The default experience is enough to unlock talking; with 0 the pet only woofs.
    void start(int xp = kLevelFourXp) {
        player(17, xp);
        build();
        ready();
    }
    // The order is speed, pitch, volume, the same as in the expected arrays of FirstConfiguration.
    std::array<float, 3> stored() {
        return {game.preferences().getFloat("voiceSpeed"), game.preferences().getFloat("voicePitch"),
                game.preferences().getFloat("voiceVolume")};
    }
};

// Only a direct repeat is dropped: the last "hi" is spoken again because "ho" came between.
TEST_F(PetVoice, TheSameLineTwiceInARowIsSpokenOnce) {
    start();
    for (const char* line : {"hi", "hi", "ho", "hi"})
        speaker->speakNow(line);
    EXPECT_EQ(spoken(), (std::vector<std::string>{"hi", "ho", "hi"}));
}

TEST_F(PetVoice, ALineAskedWhileBlockedIsNotSpokenNorAgainAfter) {
    start();
    speaker->muteSpeech();
    speaker->speakNow("blocked");
    speaker->unMuteSpeech();
    // The muted line still counts as the last one asked, so asking again is taken for a repeat.
    // "free" then proves that speech itself works again.
    speaker->speakNow("blocked");
    EXPECT_TRUE(spoken().empty());
    speaker->speakNow("free");
    EXPECT_EQ(spoken(), std::vector<std::string>{"free"});
}

struct FirstConfiguration
    : PetVoice,
      ::testing::WithParamInterface<std::pair<std::optional<int>, std::array<float, 3>>> {};

TEST_P(FirstConfiguration, StoresTheValuesOfTheSdkLevel) {
    const auto& [sdk, values] = GetParam();
    // Must come before start(), during which the first configuration picks its values by this
    // level.
    game.deviceInfo().setSdkLevel(sdk);
    start();
    EXPECT_EQ(stored(), values);
    EXPECT_EQ(game.saveFile().loadInt("firstTimeSetVoice"), 1);
    speaker->speakNow("line");
    ASSERT_EQ(game.speech().spoken().size(), 1u);
    EXPECT_FLOAT_EQ(game.speech().spoken()[0].pitch, values[1]);
    EXPECT_FLOAT_EQ(game.speech().spoken()[0].rate, values[0]);
}

// 22 and 23 sit on both sides of the limit, and a device that reports no level gets the values of
// 22.
INSTANTIATE_TEST_SUITE_P(PetVoice, FirstConfiguration,
                         ::testing::Values(std::pair{std::optional<int>{23}, std::array{1.25f, 2.5f, 0.75f}},
                                           std::pair{std::optional<int>{22}, std::array{1.25f, 1.5f, 1.0f}},
                                           std::pair{std::optional<int>{}, std::array{1.25f, 1.5f, 1.0f}}));

TEST_F(PetVoice, BeforeTalkingIsUnlockedEveryLineWoofs) {
    start(0);
    // The two lines differ, so the rule about repeats plays no part in the count of two woofs.
    speaker->speakNow("one");
    speaker->speakNow("two");
    game.frame();
    EXPECT_TRUE(spoken().empty());
    EXPECT_EQ(woofs(), 2);
}

TEST_F(PetVoice, TheVoiceFollowsTheSystemLanguage) {
    game.speech().setVoices({{"Brit", "en-GB"}, {"Yank", "en-US"}, {"Fritz", "de-DE"}, {"Dane", "de-DK"}});
    // No Italian voice is on offer, so the choice falls back to US English, although the British
    // voice comes first in the list.
    game.deviceInfo().setLanguage("it");
    start();
    ASSERT_TRUE(speaker->voiceSet);
    EXPECT_EQ(speaker->voiceSet->culture, "en-US");
}

TEST_F(PetVoice, EngineAndVoiceArrowsWrapBothWays) {
    game.speech().setEngines({"com.google.tts", "samsung.tts", "espeak-ng"});
    game.speech().setVoices({{"A", "en-US"}, {"B", "en-GB"}, {"C", "fr-FR"}});
    start();
    // The Google engine was chosen.
    EXPECT_EQ(game.speech().currentEngine(), "com.google.tts");
    // The Google engine is the first of three, so one step left wraps to the last.
    speaker->SetNextEngineL();
    EXPECT_EQ(game.speech().currentEngine(), "espeak-ng");
    EXPECT_EQ(speaker->voiceSet->name, "B");
    speaker->SetNextEngineR();
    EXPECT_EQ(game.speech().currentEngine(), "com.google.tts");
    // From B two steps left go to A and then wrap to C; the step right below wraps from C back to
    // A.
    speaker->SetNextVoiceL();
    speaker->SetNextVoiceL();
    EXPECT_EQ(speaker->voiceSet->name, "C");
    speaker->SetNextVoiceR();
    EXPECT_EQ(speaker->voiceSet->name, "A");
    EXPECT_EQ(game.preferences().getString("savedVoiceNEW"), "A");
    EXPECT_EQ(game.saveFile().loadInt("voiceChanged"), 1);
}

} // namespace
} // namespace paw::test
