/*
 * Plays the tutorial's last part, from the daily list at 98 to the end after 115, in the full
 * home. The tests jump straight to a step, then alternate between taps, which move the counter
 * only at the step that allows them, and waits, in which the machine's own timers move it. Zaru's
 * text shows which step has spoken, and the windows' active state shows whether a tap was accepted
 * or refused. The end is recognised by DogPlayLogic::tutorialRunning turning false; after it the
 * tests look at what stays behind: coins, saved keys, touchable buttons and music.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/World.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::test {
namespace {

struct FarewellSteps : TutorialStepsFixture {
    // The home held back as the tutorial's first step leaves it, then the machine at `target`.
    void jumpTo(int target) {
        // The order matters: startTutorial holds back the home's buttons but also sets its own
        // timers going. cancelPending drops those, so that a leftover advance from the greeting
        // cannot move the counter after the jump.
        machine().startTutorial();
        tutorialParts::cancelPending(machine());
        machine().tutorialPositions(target);
        ASSERT_EQ(step(), target);
    }
    // The wait ends at the target or beyond it, and the assertion then demands the exact step, so
    // a step that was skipped over fails here instead of passing unnoticed. The seconds are an
    // upper limit, not a fixed delay.
    void until(int target, double seconds) {
        runUntil([&] { return step() >= target; }, seconds);
        ASSERT_EQ(step(), target);
    }
    engine::GameObject& dailyList() { return *hub().switchHousesLogicS->ToDoListCanvas_NOFF; }
    engine::GameObject& schedule() { return *pet().disciplineTimeGamesS->Schedule_NOFF; }
    translateTripleBtn& menu() { return *hub().trippleButton->getComponent<translateTripleBtn>(); }
    engine::GameObject& menuWindow() { return *menu().WindowSlideInTripple_NOFF; }
    // Holding a button back shows in its image's raycastTarget: while that is false, the image
    // takes no touches.
    static bool takesTouches(const engine::GameObject* button) {
        return button->getComponent<engine::Image>()->raycastTarget();
    }
    std::string line(int n) { return std::string(texts().newTutorialSayZaru(language(), n)); }
    std::string extraLine(int n) { return std::string(texts().zaruTutorialSayExtra(language(), n)); }
    audioManipulator& music() { return *lerpingGlobal::Instance()->audioManipulatorS; }
};

TEST_F(FarewellSteps, TheDailyListOpensAt98AndClosesOnlyOnceZaruShowsTheCloseAt101) {
    jumpTo(98);
    EXPECT_EQ(zaruText(), line(13));
    ASSERT_TRUE(game.tap("activitesBtn")) << "98 lets the held-back list button take the press";
    ASSERT_EQ(step(), 99);
    EXPECT_EQ(zaruText(), line(42));
    game.advance(4.1);
    ASSERT_EQ(step(), 100);
    EXPECT_EQ(zaruText(), line(43));
    // The tap itself is expected to land even at 100. The refusal shows in the unchanged counter
    // and the list that is still open a second later, and the same tap succeeds at 101.
    ASSERT_TRUE(game.tap("Close_BtnClip"));
    game.advance(1);
    EXPECT_EQ(step(), 100) << "refused while Zaru explains the extras";
    EXPECT_TRUE(dailyList().activeInHierarchy());
    until(101, 4);
    ASSERT_TRUE(game.tap("Close_BtnClip"));
    EXPECT_EQ(step(), 102);
    EXPECT_EQ(zaruText(), line(5));
    game.advance(1.5);
    EXPECT_FALSE(dailyList().activeInHierarchy());
}

TEST_F(FarewellSteps, TheWalkScheduleShowsAt104AndItsSetButtonMovesOnOnlyAt106) {
    jumpTo(103);
    EXPECT_FALSE(schedule().activeSelf());
    until(104, 5.1);
    EXPECT_TRUE(schedule().activeInHierarchy()) << "shown by the step, not by the player";
    EXPECT_EQ(zaruText(), line(44));
    until(105, 4.1);
    // Pressed one step early on purpose. The second of game time that follows would let a wrongly
    // accepted press close the window before the checks.
    ASSERT_TRUE(game.tap("OK_ACCEPT"));
    game.advance(1);
    EXPECT_EQ(step(), 105);
    EXPECT_TRUE(schedule().activeInHierarchy()) << "the set button waits for its step";
    until(106, 3.1);
    EXPECT_EQ(zaruText(), line(46));
    ASSERT_TRUE(game.tap("OK_ACCEPT"));
    EXPECT_EQ(step(), 107);
    game.advance(1);
    EXPECT_FALSE(schedule().activeInHierarchy()) << "set and closed";
}

TEST_F(FarewellSteps, TheMenuOpensOnlyAt108WithItsEntriesHeldBackAndClosesOnlyAt110) {
    jumpTo(107);
    // Calls the handler directly, so the check covers the step condition behind the click,
    // whatever the button's image does with touches.
    menu().onClickTripleBtn();
    game.frame();
    EXPECT_FALSE(menuWindow().activeSelf()) << "not before its step";
    EXPECT_EQ(step(), 107);
    until(108, 3.1);
    EXPECT_EQ(zaruText(), extraLine(1));
    ASSERT_TRUE(game.tap("trippleButton"));
    ASSERT_EQ(step(), 109);
    EXPECT_TRUE(menuWindow().activeInHierarchy());
    EXPECT_EQ(zaruText(), extraLine(2));
    for (engine::GameObject* entry : {hub().ShopBtnT.get(), hub().MemoriesBtnT.get(),
                                      hub().DogChoiceBtnT.get(), hub().SettingsBtnT.get()})
        EXPECT_FALSE(takesTouches(entry)) << entry->name();
    ASSERT_TRUE(game.tap("CloseBtnTripple"));
    game.advance(0.5);
    EXPECT_EQ(step(), 109) << "the close waits for its step";
    EXPECT_TRUE(menuWindow().activeInHierarchy());
    until(110, 2.1);
    EXPECT_EQ(zaruText(), line(13));
    ASSERT_TRUE(game.tap("CloseBtnTripple"));
    EXPECT_EQ(step(), 111);
    game.advance(0.5);
    EXPECT_FALSE(menuWindow().activeInHierarchy());
}

// From the list's button to the end by the player's taps alone.
TEST_F(FarewellSteps, TheLastCoinsReachTheBalanceAndTheEndReleasesTheHome) {
    jumpTo(98);
    const int before = info().getCoinNumber();
    ASSERT_TRUE(game.tap("activitesBtn"));
    // One limit spans several timed steps here: 9 s cover 99 to 101, and the 15 s below cover 102
    // to 106, including the moment when the schedule opens by itself.
    until(101, 9);
    ASSERT_TRUE(game.tap("Close_BtnClip"));
    until(106, 15);
    ASSERT_TRUE(game.tap("OK_ACCEPT"));
    until(108, 4);
    ASSERT_TRUE(game.tap("trippleButton"));
    until(110, 3);
    ASSERT_TRUE(game.tap("CloseBtnTripple"));
    until(114, 12);
    EXPECT_EQ(zaruText(), line(35));
    runUntil([&] { return !DogPlayLogic::tutorialRunning; }, 5);
    EXPECT_EQ(floatingText(), texts().tutorialInteractiveExtra(language(), 4));
    game.advance(8);
    // The sum is 30, so a player who had 10 coins at step 98 ends with 40. The balance is read 8 s
    // after the end, and the starting value only after the jump, so earlier coins do not count.
    EXPECT_EQ(info().getCoinNumber(), before + 3 + 11 + 3 + 11 + 2)
        << "and one for each of the two other stars";
    // The end writes to two stores: the preferences mark the tutorial as done, and the save file's
    // checkpoint goes back to 0.
    EXPECT_EQ(game.preferences().getInt(StartTutorial::doneKey, 0), 1);
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 0);
    EXPECT_EQ(analyticsCount("MainTutorialFinished_Android"), 1);
    EXPECT_FALSE(lerpingGlobal::Instance()->isZaruPresent());
    // Covers the home's buttons and also the menu entries that step 109 still holds back, so a
    // button left untouchable by the end is reported by its name.
    for (engine::GameObject* button :
         {hub().trippleButton.get(), hub().cameraBtn.get(), hub().talkBtn.get(), hub().activitesBtn.get(),
          hub().lightSwitchBtn.get(), hub().coinsBtn.get(), hub().ShopBtnT.get(), hub().MemoriesBtnT.get(),
          hub().DogChoiceBtnT.get(), hub().SettingsBtnT.get(), world().find("CoinsAnimate"),
          hub().switchHousesLogicS->right.get(), hub().ActionButton.get()})
        EXPECT_TRUE(takesTouches(button)) << button->name();
    EXPECT_TRUE(hub().activitesBtn->getComponent<engine::Button>()->interactable());
    EXPECT_EQ(step(), StartTutorial::notStarted) << "the next machine is a fresh one";
}

TEST_F(FarewellSteps, Step115LeavesTheMusicSilentAndTheEndDoesNotRestartIt) {
    // The music starts before the jump with a known volume of 0.35, which gives the fade something
    // to be measured against a quarter of a second into step 115.
    lerpingGlobal::Instance()->playMainAudio(music::happyvile, true, 0.35f, 0);
    ASSERT_TRUE(music().isMusicPlaying());
    jumpTo(114);
    until(115, 2.1);
    game.advance(0.25);
    EXPECT_LT(music().audioSourceMusic->volume(), 0.35f) << "fading";
    runUntil([&] { return !DogPlayLogic::tutorialRunning; }, 2);
    // Ten more seconds leave room for a delayed restart to show itself.
    game.advance(10);
    EXPECT_FALSE(music().isMusicPlaying());
}

} // namespace
} // namespace paw::test
