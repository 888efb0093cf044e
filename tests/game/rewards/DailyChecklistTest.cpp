/*
 * Plays the day's checklist inside a running game: needs are raised or care actions reported, then
 * the popups, the struck lines and the saved XP are read back. The hub, the clipboard and the
 * achievements object share one list of open activities, dailyActivitesNew, and a name missing
 * from it counts as done. Popups, the trophy and the XP arrive on timers, so game time has to be
 * advanced between an action and its check. XP and the paid day are saved per breed.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"

namespace paw::test {
namespace {

struct ChecklistFixture : HomePanelFixture {
    ClipBoardLogic& clip() { return *panel->clipBoardLogicS; }
    AchievementsLogic& achievements() { return *AchievementsLogic::instance; }
    std::string xpKey() { return keys::forBreed(keys::currentxp, ReturnInfo::getBreed); }
    int savedXp() { return game.saveFile().loadInt(xpKey()); }
    std::string doneSprite() { return achievements().imageDaily->sprite(); }
    // Takes lines counted from 1: 1 to 6 are the care lines, 7 to 10 the bonus lines. The index is
    // not checked, so callers must stay within 1 to 10.
    bool struck(int line) {
        engine::GameObject* lines[] = {
            clip().line1.get(),      clip().line2.get(),     clip().line3.get(),      clip().line4.get(),
            clip().line5.get(),      clip().line6.get(),     clip().bonusLine1.get(), clip().bonusLine2.get(),
            clip().bonusLine3.get(), clip().bonusLine4.get()};
        return lines[line - 1]->activeSelf();
    }
    std::vector<int> struckLines() {
        std::vector<int> out;
        for (int line = 1; line <= 10; ++line)
            if (struck(line)) out.push_back(line);
        return out;
    }
};

// The limit is strict: 40 + 4 = 44 leaves Food open, and one more point, 45, closes it. The popup
// follows about two and a half seconds later, hence the 2.6.
TEST_F(ChecklistFixture, ANeedAboveFortyFourCompletesItsActivity) {
    setNeeds({40, 40, 40, 40, 40, 40});
    apply({{1, 4}});
    EXPECT_EQ(stored(1), 44);
    EXPECT_TRUE(open("Food"));
    apply({{1, 1}});
    EXPECT_FALSE(open("Food"));
    game.advance(2.6);
    EXPECT_EQ(doneSprite(), "food");
    EXPECT_TRUE(achievements().DailyDoneChange_NOFF->activeSelf());
}

TEST_F(ChecklistFixture, CompletionsTogetherPopOneAfterAnother) {
    achievements().onToDoListChange(1, 1);
    achievements().onToDoListChange(2, 1);
    achievements().onToDoListChange(14, 2);
    achievements().onToDoListChange(2, 2); // the same number waits once
    // Three different numbers are waiting at 2.5 seconds each, which makes 7.5; a repeat that was
    // queued would give 10.
    EXPECT_FLOAT_EQ(achievements().timeSet, 7.5f);
    // Added up, the waits check just before and just after each change: 2.45 nothing, 2.55 food,
    // 4.95 food, 5.05 water, 7.45 water, 7.55 camera.
    const std::vector<std::pair<double, std::string>> steps{{2.45, ""},     {0.1, "food"},  {2.4, "food"},
                                                            {0.1, "water"}, {2.4, "water"}, {0.1, "camera"}};
    achievements().imageDaily->setSprite("");
    for (const auto& [wait, sprite] : steps) {
        game.advance(wait);
        EXPECT_EQ(doneSprite(), sprite);
    }
    EXPECT_TRUE(achievements().completedWaiter.empty());
}

// With Food as the one open activity, 40 + 10 passes the limit and finishes the day. The trophy is
// up after 1.1 seconds while the XP is still unpaid; by 2.6 seconds the XP has been saved along
// with the date.
TEST_F(ChecklistFixture, TheLastActivityGivesTheDaysXpOncePerDate) {
    hub().dailyActivitesNew = {"Food"};
    clip().canCollectRewardDaily = true;
    game.saveFile().saveString(keys::forBreed(keys::savedDayDaily, ReturnInfo::getBreed), "");
    setNeeds({40, 80, 80, 80, 80, 80});
    ASSERT_TRUE(clip().progressBarS);
    const int before = savedXp();
    const int dayXp = hub().returnDailyReward(hub().currentLevelGet());
    apply({{1, 10}});
    game.advance(1.1);
    EXPECT_TRUE(clip().dailyPrizeGet->activeSelf()) << "the trophy shows";
    EXPECT_EQ(savedXp(), before);
    game.advance(1.5);
    EXPECT_EQ(savedXp(), before + dayXp);
    EXPECT_EQ(game.saveFile().loadString(keys::forBreed(keys::savedDayDaily, ReturnInfo::getBreed)), "01/15");

    // Food is opened and finished a second time on the same date, so the total must stay at one
    // payment.
    hub().dailyActivitesNew = {"Food"};
    setNeeds({40, 80, 80, 80, 80, 80});
    apply({{1, 10}});
    game.advance(3);
    EXPECT_EQ(savedXp(), before + dayXp) << "not again that date";
}

// One snack closes Energy, whereas one meal just raises its own counter to 1 and leaves the list
// alone. Deleting the breed's daily record sets that counter back to 0.
TEST_F(ChecklistFixture, CareActionsCompleteTheirActivity) {
    hub().saveSharedPrefInt("snackch");
    EXPECT_FALSE(open("Energy"));
    const auto left = hub().dailyActivitesNew;
    hub().saveSharedPrefInt("foodch");
    EXPECT_EQ(hub().dailyActivitesNew, left);
    EXPECT_EQ(hub().returnSavedStringPrefs("foodch"), 1);
    hub().deleteDailyActivitesPerBreed(ReturnInfo::getBreed);
    EXPECT_EQ(hub().returnSavedStringPrefs("foodch"), 0);
    EXPECT_TRUE(hub().dailyActivityDone(7)) << "any other id reads Energy";
    hub().setDailyDoneNew(0);
    EXPECT_EQ(hub().dailyActivitesNew, left);
}

TEST_F(ChecklistFixture, ThePenStrikesOnlyTheDoneLinesInOrder) {
    hub().dailyActivitesNew = {"Water", "Hygiene", "Fun", "Energy"};
    ASSERT_TRUE(game.tap("activitesBtn"));
    EXPECT_TRUE(game.find("ToDoListCanvas_NOFF"));
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 90 && clip().countit != ClipBoardLogic::finished; ++i) {
        game.frame();
        if (seen.empty() || seen.back() != struckLines()) seen.push_back(struckLines());
    }
    const std::vector<std::vector<int>> expected{{1}, {1, 3}};
    EXPECT_EQ(seen, expected);
    game.advance(0.2);
    EXPECT_EQ(clip().penAnim->currentStateName(), "Rest");
    EXPECT_TRUE(clip().bonusCover->activeSelf()) << "the bonus tasks wait for all six";

    ASSERT_TRUE(game.tap("Close_BtnClip"));
    game.advance(1.6);
    EXPECT_EQ(game.find("ToDoListCanvas_NOFF"), nullptr);
    EXPECT_TRUE(clip().Activitesbutton->interactable());
}

TEST_F(ChecklistFixture, FullStatsXpFollowsTheLevelSpanUpToLevelTwenty) {
    EXPECT_EQ(AchievementsLogic::fullStatsXp(5), 225);
    EXPECT_EQ(AchievementsLogic::fullStatsXp(20), 100);
    EXPECT_EQ(AchievementsLogic::fullStatsXp(27), 100);

    const int before = savedXp();
    achievements().giveRewardFullStats();
    EXPECT_TRUE(achievements().rewardBonusWindow_NOFF->activeSelf());
    EXPECT_EQ(achievements().coinAmountTxt->text(), std::to_string(achievements().calculatedXpGive) + "x");
    // The claim marks the breed's reward as taken at once; the XP is checked after four more
    // seconds.
    achievements().OnclickClaimWindowDailyBonusOrFullStats();
    EXPECT_EQ(game.saveFile().loadInt(keys::forBreed(keys::fullStats, ReturnInfo::getBreed)), 1);
    game.advance(4);
    EXPECT_EQ(savedXp(), before + achievements().calculatedXpGive);
}

} // namespace
} // namespace paw::test
