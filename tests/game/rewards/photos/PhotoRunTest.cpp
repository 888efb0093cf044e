/*
 * Plays the program from a script of timed taps and checks a dump of its state at chosen moments.
 * The script is complete before the run starts; the save data is prepared next, and runUntil then
 * moves forward to times that lie between two taps. Each check therefore sees the effect of the
 * last tap before the next one changes the screen.
 */
#include "tests/support/ScriptedRun.hpp"

#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace paw::test {
namespace {

constexpr int kLevelSevenXp = 2000; // where level 7 starts

// Past the gate: the camera button, the photo shared and closed; then the memories, memory 3's
// photo and its diary page.
std::string script() {
    return firstRunGateScript() + "at 27 tap cameraBtn\nat 29.5 tap sharePhotoBtn\nat 30 tap closePhotoBtn\n"
                                  "at 32 tap trippleButton\nat 33 tap MemoriesBtnT\n"
                                  "at 38 tap level3\nat 39 tap ChoicePhoto\nat 41 tap closePhoto\n"
                                  "at 42 tap level3\nat 43 tap ChoiceDiary\n";
}

TEST(PhotoRun, AReturningPlayerPhotographsThePetAndOpensAMemorysPhotoAndDiary) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    // Written before the first runUntil, so the game starts with this experience already there.
    run.saveFile().saveInt("currentxpbordercolli", kLevelSevenXp);
    // 0.2 s after the camera tap at 27 the flash is still up; by 29 it is gone and the photo
    // window is open.
    const auto flash = run.runUntil(27.2);
    EXPECT_TRUE(shownInDump(flash["objects"], "flashImage"));
    const auto photo = run.runUntil(29);
    ASSERT_EQ(photo["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(photo["objects"], "photoWindow"));
    EXPECT_FALSE(shownInDump(photo["objects"], "flashImage"));
    EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "Pictures" / "Pawville_1.png"));
    EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "temp" / "Pawville.png"));
    EXPECT_EQ(run.preferences().getInt("picture"), 1);
    // Between the share tap at 29.5 and the close tap at 30. The shared file is the copy in the
    // temp folder, not the numbered picture.
    const auto shared = run.runUntil(29.8);
    EXPECT_EQ(shared["shared"], nlohmann::ordered_json::array({"Pawville.png"}));
    const auto closed = run.runUntil(31.5);
    EXPECT_FALSE(shownInDump(closed["objects"], "photoWindow"));

    // After the photo choice at 39 and before its close at 41.
    const auto memory = run.runUntil(40.5);
    ASSERT_EQ(memory["scene"], "Memories");
    EXPECT_TRUE(shownInDump(memory["objects"], "backMemPhoto"));
    EXPECT_TRUE(shownInDump(memory["objects"], "memoryImage"));
    EXPECT_EQ(shownText(memory["objects"], "textSetTitleMem"), "Young and Wild!");
    const auto diary = run.runUntil(44);
    EXPECT_FALSE(shownInDump(diary["objects"], "backMemPhoto"));
    EXPECT_TRUE(shownInDump(diary["objects"], "Diary"));
    EXPECT_EQ(shownText(diary["objects"], "DayText"), "Day#3");
    EXPECT_NE(shownText(diary["objects"], "DiaryText").find("Tipy Tip: "), std::string::npos);
}

} // namespace
} // namespace paw::test
