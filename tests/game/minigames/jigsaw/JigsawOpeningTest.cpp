/*
 * Opens and closes the jigsaw from the pet's home and checks what each step shows, hides or leaves
 * alone. The fixture adds snapshots and handles on top of JigsawHome, whose open, play and close
 * drive the overlay. Most tests prepare the home or the save, open, and then compare visibility
 * with what held before. Names resolve just for switched-on objects, so hidden ones are reached
 * through pointers or a parent's transform.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/minigames/jigsaw/PlayButtonSound.hpp"
#include "game/minigames/jigsaw/handleWindowsPuzzle.hpp"
#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

struct JigsawOpening : JigsawHome {
    MainButtonsLogic& buttons() { return *world().findObjectOfType<MainButtonsLogic>(); }
    // Whether each root object of the home is switched on.
    std::map<std::string, bool> homeRoots() {
        std::map<std::string, bool> on;
        // The GAME::xpParent root is left out, so a change in its state does not fail the before
        // and after comparisons. Roots that share a name would share one entry, the last one
        // winning.
        for (engine::Transform* root : world().rootTransforms())
            if (root->gameObject().name() != GAME::xpParent)
                on[root->gameObject().name()] = root->gameObject().activeSelf();
        return on;
    }
    openPuzzleGame& opening() { return *buttons().puzzleBtn->getComponent<openPuzzleGame>(); }
    // An object of the home that is shown, switched off and so not found by name otherwise.
    engine::GameObject& shownHomeWindow(std::string_view name) {
        // Canvas itself is looked up by name, so call this before opening the jigsaw, which
        // switches Canvas off.
        engine::Transform* window = world().find("Canvas")->transform().find(name);
        if (!window) throw std::runtime_error("no home window " + std::string(name));
        window->gameObject().setActive(true);
        return window->gameObject();
    }
    // Marks a difficulty of the current puzzle as done. The key uses the version read at the
    // moment of the call, so a test that sets the version must do so first.
    void finish(int complexity) {
        game.saveFile().saveInt(keys::puzzleRewardMode(ReturnInfo::puzzleGameGetValuesInt("version"), complexity),
                                1);
    }
};

TEST_F(JigsawOpening, OpeningHidesTheHomeAndClosingShowsAgainExactlyWhatWasShown) {
    engine::GameObject* coinsCanvas = world().find("CanvasCoins");
    ASSERT_NE(coinsCanvas, nullptr);
    // One object is hidden before the snapshot, so a close that simply switched everything on
    // would fail the test.
    coinsCanvas->setActive(false);
    const auto before = homeRoots();
    open();
    EXPECT_FALSE(shown("Main Camera"));
    EXPECT_FALSE(shown("Canvas"));
    EXPECT_TRUE(shown("PuzzleCamera"));
    EXPECT_TRUE(shown("gameStartCanvas"));
    // The double reward's ad needs its cover over the jigsaw.
    EXPECT_TRUE(shown("AdsCanvas"));
    close();
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_EQ(homeRoots(), before);
    EXPECT_FALSE(coinsCanvas->activeSelf());
}

TEST_F(JigsawOpening, TheButtonIsRefusedWhileThePetSleepsOrAnotherActivityHoldsTheHome) {
    DogPlayLogic& pet = *buttons().dogPlayLogicS;
    engine::GameObject& trash = *buttons().trashy;
    engine::GameObject& bucket = *buttons().sleepLogicS->sheepGame_NOFF;
    // The setter takes a bool so that the loop can apply a condition and undo it again.
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases{
        {"about to sleep", [&](bool on) { pet.calledSleep = on; }},
        {"trash bin shown", [&](bool on) { trash.setActive(on); }},
        {"sheep bucket shown", [&](bool on) { bucket.setActive(on); }},
    };
    auto& opening = *buttons().puzzleBtn->getComponent<openPuzzleGame>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = homeRoots();
        c.set(true);
        opening.openPuzzleGameCall();
        game.frame();
        EXPECT_FALSE(overlay().activeSelf());
        // The snapshot predates the condition, so this also relies on the condition itself not
        // changing a root's state.
        EXPECT_EQ(homeRoots(), before);
        // Left on, this condition would refuse the later presses too and hide whether theirs work.
        c.set(false);
    }
}

TEST_F(JigsawOpening, TheChoiceScreenOffersWhatIsLeftAndClosingStartsTheNextOpeningOnIt) {
    game.saveFile().saveInt(std::string(keys::puzzleVersion), 1);
    // Complexity 0 belongs to choiceGameA, 1 to choiceGameB and 2 to choiceGameC, so finishing 0
    // takes away just the first choice.
    finish(0);
    open();
    EXPECT_FALSE(shown("choiceGameA"));
    EXPECT_TRUE(shown("choiceGameB"));
    EXPECT_TRUE(shown("choiceGameC"));
    EXPECT_TRUE(shown("instagramShow"));
    EXPECT_FALSE(shown("youFinishedAllPuzzles"));

    // Starting a game hides the choice screen. The jigsaw is then closed in mid-game, so the next
    // opening has to bring that screen back by itself.
    play(1);
    EXPECT_FALSE(shown("gameStartCanvas"));
    close();
    EXPECT_EQ(world().find(deletePuzzleObject::fieldName), nullptr);
    EXPECT_FALSE(shown("instagramShow"));

    // With 0 already finished, these two leave no choice for this version.
    finish(1);
    finish(2);
    open();
    EXPECT_TRUE(shown("gameStartCanvas"));
    for (const char* choice : {"choiceGameA", "choiceGameB", "choiceGameC"})
        EXPECT_FALSE(shown(choice)) << choice;
    EXPECT_TRUE(shown("instagramShow"));
    // Nothing left to choose: the screen says so.
    ASSERT_TRUE(shown("youFinishedAllPuzzles"));
    const auto* said = world().find("youFinishedAllText")->getComponent<engine::Text>();
    EXPECT_FALSE(said->text().empty());
}

TEST_F(JigsawOpening, WhileTheCoinEffectShowsAPressOnlyPutsTheMenuAndRibbonAwayElseTheAnimatorGoesOut) {
    engine::GameObject& coinEffect = world().createObject("coinEffect");
    // The test plugs in its own effect and animator, which lets it steer both branches of the
    // press.
    opening().coinSFX = &coinEffect;
    engine::AnimatorController::Builder moves;
    // The trigger and the state are both called "out", and the transition starts from any state,
    // so reaching that state shows that the press fired the trigger.
    moves.trigger("out").state("idle", 1, true).state("out", 1).transitionFromAny("out").onTrigger("out");
    auto& animator = world().createObject("called").addComponent<engine::Animator>(moves.build());
    opening().callAnimator = &animator;
    engine::GameObject& ribbon = *buttons().helperRibbon;
    ribbon.setActive(true);
    opening().openPuzzleGameCall();
    game.frame();
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_FALSE(ribbon.activeSelf());
    EXPECT_NE(animator.currentStateName(), "out");

    // Second half: the effect is off and the ribbon is back on, so the same press now goes
    // through. The ribbon must vanish in both halves.
    coinEffect.setActive(false);
    ribbon.setActive(true);
    open();
    EXPECT_EQ(animator.currentStateName(), "out");
    EXPECT_FALSE(ribbon.activeSelf());
}

TEST_F(JigsawOpening, OpeningPutsTheCoinEffectsAndThePlatformsWindowsAway) {
    auto& windows = *overlay().getComponent<handleWindowsPuzzle>();
    // The order matters: entry 1 is the rating window, which is checked for null and shown below
    // before the coin effects are used.
    std::vector<engine::GameObject*> away{&shownHomeWindow("SurveyWindow_NOFF"),
                                          buttons().dogPlayLogicS->plsRateUsObject.get()};
    for (size_t i = 0; i < windows.coinEffects.size(); ++i) {
        engine::GameObject& effect = world().createObject("coinEffect" + std::to_string(i));
        windows.coinEffects[i] = &effect;
        away.push_back(&effect);
    }
    ASSERT_NE(away[1], nullptr);
    away[1]->setActive(true);
    // The check comes after closing as well, because these objects must stay away and not be
    // restored as the home's roots are.
    open();
    close();
    for (engine::GameObject* o : away)
        EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(JigsawOpening, ADifficultyCoversTheScreenAMomentAndKeepsRestartAwayUntilItsGameStarts) {
    open();
    engine::GameObject& tutorial = world().createObject("tutorial");
    tutorial.setActive(false);
    overlay().getComponentInChildren<loadingPuzzleHandle>(true)->tutorialShow = &tutorial;
    ASSERT_TRUE(shown("puzzleRestart"));
    ASSERT_TRUE(game.tap("choiceGameA"));
    EXPECT_TRUE(shown("puzzleLoadingCover"));
    EXPECT_FALSE(shown("puzzleRestart"));
    EXPECT_FALSE(tutorial.activeSelf());
    // Just past the delay the cover is gone, but the game may still be on its way, hence the
    // further second before the field is expected.
    game.advance(loadingPuzzleHandle::backgroundDelay + 0.05);
    EXPECT_FALSE(shown("puzzleLoadingCover"));
    game.advance(1);
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(shown("puzzleRestart"));
    EXPECT_TRUE(tutorial.activeSelf());
}

TEST_F(JigsawOpening, ItsButtonsSoundThroughAKeptPlayerThatLeavesTheOverlayToTheHome) {
    open();
    PlayButtonSound* kept = PlayButtonSound::musicTransform.get().get();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(overlay().persistent()) << "the overlay goes with the home";
    // Without a parent, the player can be kept on its own and does not hold on to the overlay its
    // buttons belong to.
    EXPECT_EQ(kept->transform().parent(), nullptr);
    ASSERT_TRUE(game.tap("choiceGameA"));
    EXPECT_TRUE(kept->Sound->isPlaying());
    // SetSound takes no value, so the sound has to be on beforehand for the call to mean switching
    // it off.
    ASSERT_TRUE(Settings::Instance()->GetSound());
    Settings::Instance()->SetSound();
    EXPECT_EQ(kept->Sound->volume(), 0) << "the switch reaches the kept player";
}

TEST_F(JigsawOpening, AHomeBuiltAgainLeavesItsButtonSoundToTheKeptOneAndItsButtonsStillSound) {
    open();
    close();
    engine::Ref<PlayButtonSound> first = PlayButtonSound::musicTransform.get().get();
    ASSERT_TRUE(first);
    // This reference turns false once its object is destroyed, which is how the test knows that
    // the home was really rebuilt.
    engine::Ref<engine::GameObject> firstOverlay = &overlay();
    world().loadScene("MainActivity");
    game.advance(2);
    ASSERT_FALSE(firstOverlay) << "the home was built again";
    EXPECT_EQ(PlayButtonSound::musicTransform.get().get(), first.get());
    EXPECT_EQ(world().findObjectsOfType<PlayButtonSound>().size(), 1u);
    // Silences the kept player first, so that playing after the tap can come just from the rebuilt
    // home's button.
    first->Sound->stop();
    open();
    ASSERT_TRUE(game.tap("choiceGameA"));
    EXPECT_TRUE(first->Sound->isPlaying());
}

} // namespace
} // namespace paw::test
