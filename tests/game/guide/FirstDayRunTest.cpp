#include "tests/game/guide/FirstDayScript.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <map>

namespace paw::test {
namespace {

int tutorialStep() {
    StartTutorial* tutorial = StartTutorial::current();
    return tutorial ? tutorial->position : StartTutorial::notStarted;
}

// A new player through the first day: the level-up it ends with opens the memories; coming back, the
// home sends the player to the memories again from the checkpoint.
TEST(FirstDayRun, ANewPlayerEndsTheFirstDayInTheMemoriesAndComesBackThere) {
    ScriptedRun run(firstDayScript());
    const auto store = run.runUntil(197.5);
    EXPECT_EQ(tutorialStep(), 503);
    EXPECT_TRUE(shownInDump(store["objects"], "storeDrinks_NOFF")) << "the drinks store";
    const auto offer = run.runUntil(245.2);
    EXPECT_EQ(tutorialStep(), 64);
    EXPECT_TRUE(shownInDump(offer["objects"], "snackAddWatch_NOFF")) << "the snack offer";
    EXPECT_TRUE(shownInDump(offer["objects"], "handHelper(Clone)")) << "the hand points at its yes";
    const auto memories = run.runUntil(290);
    ASSERT_EQ(memories["scene"], "Memories");
    EXPECT_GE(tutorialStep(), 69);
    EXPECT_EQ(run.saveFile().loadInt(StartTutorial::checkpointKey), StartTutorial::checkpointStep);
    EXPECT_GE(run.saveFile().loadInt(keys::forBreed(keys::currentxp, breeds::borderCollie)), 250)
        << "the daily list's reward";

    run.relaunch("", std::nullopt);
    const auto back = run.runUntil(40);
    EXPECT_EQ(back["scene"], "Memories") << "the home resumes at the checkpoint";
    EXPECT_GE(tutorialStep(), StartTutorial::checkpointStep);
}

// Closed before the checkpoint, the tutorial starts again from its greeting; the first-run stock comes
// once.
TEST(FirstDayRun, APlayerWhoLeavesAtTheSnackStartsTheTutorialAgain) {
    ScriptedRun run(firstDayScript());
    run.runUntil(240);
    ASSERT_EQ(tutorialStep(), 64);
    const auto stockOf = [&run] {
        const auto saved = run.saveFile().loadIntIntMap(keys::itemStock);
        return std::map<int, int>(saved.begin(), saved.end());
    };
    // What the player holds when leaving (the waters drunk are gone): the quit saves it.
    const std::map<int, int> stockBefore(ReturnInfo::itemsDictionary.begin(),
                                         ReturnInfo::itemsDictionary.end());
    run.relaunch(firstDayScriptBefore(65), std::nullopt);
    run.runUntil(70);
    EXPECT_EQ(run.saveFile().loadInt(StartTutorial::checkpointKey), 0);
    EXPECT_EQ(run.saveFile().loadInt("tutorialTimesStarted"), 2);
    EXPECT_GE(tutorialStep(), -2);
    EXPECT_LE(tutorialStep(), 4) << "from the greeting to the naming";
    EXPECT_EQ(stockOf(), stockBefore) << "no second first-run stock";
}

} // namespace
} // namespace paw::test
