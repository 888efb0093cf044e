/*
 * Follows the large experience panel from the moment experience is awarded. The amount is saved at
 * once, while the panel's bar moves a little later. If the award crosses a level, the level is
 * kept in the manager until the level-up sequence starts at home, after a scene change if the
 * player is elsewhere.
 */
#include "tests/game/care/LevelFixture.hpp"

#include "game/care/progress/progressXpFab.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw::test {

namespace {
struct MinigameXpPanel : LevelFixture {
    progressXpFab& show(int xp) {
        lerpingGlobal::Instance()->showLargeXp(xp, {}, 1, "");
        return *lerpingGlobal::Instance()->XpFab_Large->getComponent<progressXpFab>();
    }
    float panelValue(progressXpFab& panel) { return panel.levelProgress->value(); }
    bool sequenceStarted() { return world().find(ProgressBar::dayCardClone) != nullptr; }
};
} // namespace

TEST_F(MinigameXpPanel, WithinALevelTheBarMovesAfterAMomentAndNothingElse) {
    setXp(100);
    progressXpFab& panel = show(30);
    EXPECT_EQ(savedXp(), 130);
    EXPECT_EQ(panel.amountXp->text(), "+30");
    EXPECT_FLOAT_EQ(panelValue(panel), 100);
    // The bar keeps the old value until some point between 0.8 and 0.9 seconds, although 130 is
    // already saved.
    after(0.8);
    EXPECT_FLOAT_EQ(panelValue(panel), 100);
    after(0.1);
    EXPECT_FLOAT_EQ(panelValue(panel), 130);
    EXPECT_FLOAT_EQ(barValue(), 130); // the home's bar follows
    EXPECT_EQ(manager().newLevel, 0);
    after(3);
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    EXPECT_FALSE(sequenceStarted());
}

TEST_F(MinigameXpPanel, AcrossALevelAtHomeTheSequenceRunsWhenThePanelIsDone) {
    setXp(240);
    show(20);
    EXPECT_EQ(manager().newLevel, 2);
    // The sequence starts between 2.3 and 2.4 seconds, and starting it resets the pending level to
    // 0, so it is not left to run again.
    after(2.3);
    EXPECT_FALSE(sequenceStarted());
    after(0.1);
    EXPECT_TRUE(sequenceStarted());
    EXPECT_EQ(manager().newLevel, 0);
}

TEST_F(MinigameXpPanel, AcrossALevelElsewhereItGoesHomeWhereTheSequenceFollows) {
    goAndLand(static_cast<int>(GameManager::sceneName::Memories), sceneNames::Memories);
    game.saveFile().saveInt("currentxpbordercolli", 240);
    const double shown = now();
    progressXpFab& panel = show(20);
    after(0.9);
    EXPECT_EQ(panel.levelIntText->text(), "2");
    // 240 + 20 = 260, and the second level begins at 250, so the bar shows 10.
    EXPECT_FLOAT_EQ(panelValue(panel), 10);
    after(1.3); // 2.2
    EXPECT_FALSE(overlay().activeSelf());
    after(0.2);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_NEAR(now() - shown, 2.35, 0.1);
    landIn(sceneNames::MainActivity);
    const double home = lastLoadOf(sceneNames::MainActivity);
    runUntil([this] { return world().find(ProgressBar::dayCardClone) != nullptr; }, 3);
    // The sequence waits about a second after the home scene has loaded.
    EXPECT_NEAR(now() - home, 1, kSlack);
}

TEST_F(MinigameXpPanel, AboveLevelTwentyTheNewLevelHasTheLongRange) {
    // One point short of the next level: 39249 + 1 lands exactly on its start, so the new bar
    // reads 0.
    setXp(39249);
    progressXpFab& panel = show(1);
    after(0.9);
    EXPECT_EQ(panel.levelIntText->text(), "21");
    EXPECT_FLOAT_EQ(panel.levelProgress->maxValue(), 5500);
    EXPECT_FLOAT_EQ(panelValue(panel), 0);
}

} // namespace paw::test
