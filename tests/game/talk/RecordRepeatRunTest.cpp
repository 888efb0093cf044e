#include "tests/platform/speech/SpokenPhrase.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/talk/recordRepeatLogic.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace paw::test {
namespace {

// The XP a player of the first breed has at the start of level 7, where the parrot game unlocks.
constexpr int kLevelSevenXp = 2000;
// A daytime clock: run in the evening, the home goes otherwise and the room arrow does not end the stage.
constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC

// The caption of a shown button in the dump.
std::string captionOf(const nlohmann::ordered_json& objects, std::string_view button) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == button)
            for (const auto& child : o["children"])
                if (child["name"] == "Label" && child.contains("text")) return child["text"];
        if (std::string text = captionOf(o["children"], button); !text.empty()) return text;
    }
    return {};
}

TEST(RecordRepeatRun, ARecordingLeftAloneForFifteenSecondsPlaysBackByItselfPitchedUp) {
    TempFolder folder("record-repeat");
    const auto wav = folder.path() / "hum.wav";
    ASSERT_TRUE(writePcmWav(wav, hum()));
    ScriptedRun run(firstRunGateScript() +
                        "at 26 tap ActionButton\nat 27 tap parrotGameB_7\nat 28 tap recBtn\nat 46 quit\n",
                    std::nullopt, wav);
    run.pastTheTutorial();
    run.saveFile().saveInt("currentxpbordercolli", kLevelSevenXp);

    const auto recording = run.runUntil(28.5);
    ASSERT_TRUE(shownInDump(recording["objects"], "parrotGameStuff")) << "the parrot game is open";
    EXPECT_EQ(captionOf(recording["objects"], "recBtn"), "Stop");
    EXPECT_EQ(recording["mixer"][std::string(platform::AudioMixer::kMasterVolume)],
              recordRepeatLogic::quietDb);
    EXPECT_EQ(recording["mixer"][std::string(recordRepeatLogic::pitch)], 2);

    const auto played = run.runUntil(28.2 + recordRepeatLogic::recordingLength + 0.5);
    const auto& sounds = played["soundsPlayed"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Microphone"), sounds.end()) << sounds.dump();
    EXPECT_EQ(captionOf(played["objects"], "recBtn"), "Record");
    EXPECT_EQ(captionOf(played["objects"], "pauseBtn"), "Stop") << "playing: the next press stops it";
    EXPECT_EQ(played["mixer"][std::string(recordRepeatLogic::pitch)], 2);
    EXPECT_EQ(played["mixer"][std::string(platform::AudioMixer::kMasterVolume)], recordRepeatLogic::quietDb);
}

// On the parrot's stage the pet's glasses come off for the breed's talking mouth, which talks while
// the recording plays; the room arrow ends the stage and the glasses go back on.
TEST(RecordRepeatRun, TheBreedsMouthTalksInPlaceOfItsGlassesUntilTheRoomArrowEndsTheStage) {
    TempFolder folder("parrot-stage");
    const auto wav = folder.path() / "hum.wav";
    ASSERT_TRUE(writePcmWav(wav, hum()));
    ScriptedRun run(firstRunGateScript() +
                        "at 26 tap ActionButton\nat 27 tap parrotGameB_7\nat 28 tap recBtn\n"
                        "at 30.5 tap recBtn\nat 31 tap pauseBtn\nat 34 tap right\nat 37 quit\n",
                    kMorning, wav);
    run.pastTheTutorial();
    run.saveFile().saveInt("currentxpbordercolli", kLevelSevenXp);
    run.preferences().setInt("apperalSetItemReturn1bordercolli", 3);
    run.preferences().setInt("apperalSetItemReturn2bordercolli", 2);

    const auto before = run.runUntil(26.5);
    ASSERT_TRUE(shownInDump(before["objects"], "Glasses 2"));
    ASSERT_TRUE(shownInDump(before["objects"], "Hat 3"));

    const auto playing = run.runUntil(31.5);
    const nlohmann::ordered_json* mouth = shownObject(playing["objects"], "talkMouth");
    ASSERT_NE(mouth, nullptr) << "the mouth is on the pet";
    EXPECT_EQ((*mouth)["animatorState"], "talk");
    EXPECT_EQ((*mouth)["sprite"], "parrotMouth_BorderCollie");
    EXPECT_FALSE(shownInDump(playing["objects"], "Glasses 2")) << "the glasses are off";
    EXPECT_TRUE(shownInDump(playing["objects"], "Hat 3")) << "the hat stays on";

    // Changing the room stops the home's activities, the parrot's stage among them; the kitchen, unlike
    // the garden to the left, keeps the apparel on.
    const auto ended = run.runUntil(35);
    EXPECT_FALSE(shownInDump(ended["objects"], "parrotGameStuff")) << "the stage is closed";
    EXPECT_EQ(shownObject(ended["objects"], "talkMouth"), nullptr) << "the mouth is off the pet";
    EXPECT_TRUE(shownInDump(ended["objects"], "Glasses 2")) << "the worn glasses are back";
    EXPECT_TRUE(shownInDump(ended["objects"], "Hat 3"));
}

} // namespace
} // namespace paw::test
