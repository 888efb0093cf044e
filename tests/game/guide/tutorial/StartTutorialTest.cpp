/*
 * Checks the machine that walks through the tutorial's rows, apart from what the real steps do. A
 * test gives the fixture a small table of rows, asks for positions and reads the numbers carried
 * out from performed. The later tests cover the ways out, by the end, a missing object or a skip,
 * and then the resume at a checkpoint and the preparation of the first pet. Progress lies in two
 * stores: the done mark in the preferences, the checkpoint in the save file.
 */
#include "tests/game/guide/GuideFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {

using Then = TutorialStep::Then;

TEST_F(GuideFixture, TheCounterAdvancesJumpsAndKeepsNumbersWithoutARow) {
    // The gaps are wanted: the counter can stand on a number without a row, such as -3 or 200.
    table({row(-2), row(4), row(5)});
    StartTutorial& tutorial = machine();
    EXPECT_EQ(tutorial.position, -3);
    EXPECT_FALSE(tutorial.isTutorialActive());
    // 0 asks for the next position, any other number for that one.
    tutorial.tutorialPositions(0);
    EXPECT_EQ(performed, std::vector<int>{-2}) << "0 from -3 performs -2";
    EXPECT_TRUE(DogPlayLogic::tutorialRunning);
    tutorial.position = 3;
    tutorial.tutorialPositions(5);
    EXPECT_EQ(performed, (std::vector<int>{-2, 5})) << "forcing 5 from 3 skips 4";
    // The counter moves even though nothing is carried out, and 200 still counts as active.
    tutorial.tutorialPositions(200);
    EXPECT_EQ(performed.size(), 2u) << "200 has no row";
    EXPECT_EQ(tutorial.getTutorialPosition(), 200);
    EXPECT_TRUE(tutorial.isTutorialActive());
    // The numbers that mean no tutorial: the fresh machine's -3, then 0 and 116.
    for (int inactive : {-3, 0, 116}) {
        tutorial.position = inactive;
        EXPECT_FALSE(tutorial.isTutorialActive()) << inactive;
    }
}

TEST_F(GuideFixture, ARowGoesOnAfterItsTimeAtOnceOrWaits) {
    // A row given only its number waits for the player. The last argument of row 3 names its
    // successor, so it goes to 7 and not to 4.
    table({row(1, Then::after, 2), row(2, Then::atOnce), row(3, Then::after, 1, 7), row(7)});
    machine().tutorialPositions(1);
    EXPECT_EQ(performed, std::vector<int>{1});
    // Just short of row 1's two seconds; the next 0.2 cross them. Row 2 takes no time, so 2 and 3
    // appear together, and 3 needs one more second before 7.
    game.advance(1.9);
    EXPECT_EQ(performed.size(), 1u);
    game.advance(0.2);
    EXPECT_EQ(performed, (std::vector<int>{1, 2, 3})) << "2 goes on to 3 at once";
    game.advance(1.1);
    EXPECT_EQ(performed, (std::vector<int>{1, 2, 3, 7}));
    game.advance(5);
    EXPECT_EQ(machine().position, 7) << "7 waits";
}

TEST_F(GuideFixture, WithoutTheHoldersTheRequestRunsOnceWhenTheyArrive) {
    table({row(4)});
    StartTutorial& tutorial = machine();
    // The frame after the removal lets the object go before the requests are made.
    world().destroy(*world().find(referencesForTutorial::objectName));
    game.frame();
    // Asked twice on purpose: the waiting requests must merge into a single run.
    tutorial.tutorialPositions(4);
    tutorial.tutorialPositions(4);
    game.advance(2);
    EXPECT_TRUE(performed.empty());
    world()
        .createObject(std::string(referencesForTutorial::objectName))
        .addComponent<referencesForTutorial>();
    // The holders are looked for at intervals, so the pending step starts up to half a second
    // after they appear.
    game.advance(0.5 + kSlack);
    EXPECT_EQ(performed, std::vector<int>{4}) << "within 0.5 s, and once for the two requests";
    // A second run of the same request would have come in this time.
    game.advance(2);
    EXPECT_EQ(performed.size(), 1u);
}

TEST_F(GuideFixture, TheEndMarksTheTutorialDoneAndLeavesAFreshMachine) {
    table({row(-2)});
    machine().startTutorial();
    // A checkpoint is stored first, so the 0 read below shows that the end erased it.
    game.saveFile().saveInt(StartTutorial::checkpointKey, 68);
    machine().onEndTutorial(false);
    // The machine is removed with the frame, so the search for it comes after.
    game.frame();
    EXPECT_EQ(game.preferences().getInt(StartTutorial::doneKey), 1);
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 0);
    EXPECT_EQ(analyticsCount("MainTutorialFinished_Android"), 1);
    EXPECT_FALSE(DogPlayLogic::tutorialRunning);
    EXPECT_EQ(world().findObjectOfType<StartTutorial>(), nullptr) << "the machine is gone";
    // With the old machine gone this is a new one, back at its starting position.
    EXPECT_EQ(machine().position, -3);
}

TEST_F(GuideFixture, AMissingObjectFailsTheTutorialThroughTheSkip) {
    TutorialStep needy = row(5);
    needy.needs = {"NoSuchObject"};
    // The same missing object as for the other row; only waitsForMissing differs.
    TutorialStep patient = row(6);
    patient.needs = {"NoSuchObject"};
    patient.waitsForMissing = true;
    // The patient row comes first, because the failure of the other one ends the tutorial and sets
    // the done mark.
    table({patient});
    machine().tutorialPositions(6);
    EXPECT_EQ(machine().position, 6) << "a row that waits for its object";
    EXPECT_EQ(analyticsCount("TutorialError6_Android"), 0);
    table({needy});
    machine().tutorialPositions(5);
    // The needs are checked before the step is carried out, so a failing row does nothing of its
    // own.
    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(analyticsCount("TutorialError5_Android"), 1);
    EXPECT_EQ(game.preferences().getInt(StartTutorial::doneKey), 1);
}

TEST_F(GuideFixture, ASkipTopsTheCoinsUpToEightyAndReloadsTheHome) {
    struct Case {
        int before, after;
    };
    // Eighty is a floor, not a gift: 95 stays as it is, while 30 gains 50.
    for (Case c : {Case{95, 95}, Case{30, 80}}) {
        // Emptied first, so the three items counted below can only come from the skip.
        stock({});
        coins(c.before);
        // The game is in the home already, so the scene's name could not show a reload; the number
        // of loads can.
        const int homeLoads = loadsOf(sceneNames::MainActivity);
        machine().skipTutorialLogic();
        EXPECT_EQ(info().getCoinNumber(), c.after) << c.before;
        EXPECT_EQ(ReturnInfo::itemStockGetStatic(61) + ReturnInfo::itemStockGetStatic(81) +
                      ReturnInfo::itemStockGetStatic(100),
                  3)
            << "the food safety stock";
        // Nothing is loaded in the first 1.9 seconds, and the load must follow within the next
        // one.
        game.advance(1.9);
        EXPECT_EQ(loadsOf(sceneNames::MainActivity), homeLoads);
        runUntil([&] { return loadsOf(sceneNames::MainActivity) > homeLoads; }, 1);
        landIn(sceneNames::MainActivity);
    }
}

TEST_F(GuideFixture, ResumingAtTheCheckpointPerformsItAndOpensTheMemories) {
    table({row(68)});
    game.saveFile().saveInt(StartTutorial::checkpointKey, 68);
    // The position differs from the stored checkpoint to show that the resume goes by the save.
    machine().position = 60;
    machine().startTutorialSecond();
    EXPECT_EQ(performed, std::vector<int>{68});
    landIn(sceneNames::Memories);
    EXPECT_TRUE(inScene(sceneNames::Memories));
    EXPECT_TRUE(zaru().checkIfTutorialIsRunning()) << "the machine travels with Zaru";
    // The same skip as in the home, but from another scene: here it has to change the scene.
    machine().skipTutorialLogic();
    landIn(sceneNames::MainActivity);
    EXPECT_TRUE(inScene(sceneNames::MainActivity)) << "a skip in the memories goes home";
}

TEST_F(GuideFixture, WithoutAStepTableNoTutorialRuns) {
    // Set beforehand, so the test sees startTutorial take the flag back and not merely leave it
    // off.
    DogPlayLogic::tutorialRunning = true;
    machine().startTutorial();
    EXPECT_FALSE(DogPlayLogic::tutorialRunning) << "the need decay and the ads are not held off";
    EXPECT_EQ(machine().position, -3);
}

TEST_F(GuideFixture, ANewPetsIntroductionLeavesTheFirstPetsProgressAlone) {
    const std::string xpKey = keys::forBreed(keys::currentxp, breeds::borderCollie);
    const std::string needsKey = keys::forBreed(keys::statsOfPet, breeds::borderCollie);
    ReturnInfo::E3saveInt(xpKey, 900);
    // Six different values, none of them round, so a reset of even one need would break the
    // comparison.
    platform::SaveFile::IntIntMap needs{{1, 12}, {2, 34}, {3, 56}, {4, 78}, {5, 90}, {6, 11}};
    game.saveFile().saveIntIntMap(needsKey, needs);
    // prepareForTutorial looks at this flag to tell a new pet's introduction from a first run, so
    // it is set before the call. It lives in a shared instance and is cleared again at the end.
    BetweenScenesSave::Instance()->newPetIntroShow = true;
    machine().prepareForTutorial();
    EXPECT_EQ(ReturnInfo::E3getInt(xpKey, 0), 900);
    EXPECT_EQ(game.saveFile().loadIntIntMap(needsKey), needs);
    BetweenScenesSave::Instance()->newPetIntroShow = false;
}

TEST_F(GuideFixture, AFirstRunResetsTheFirstPetAndGivesTheStockOnce) {
    const std::string xpKey = keys::forBreed(keys::currentxp, breeds::borderCollie);
    ReturnInfo::E3saveInt(xpKey, 900);
    stock({});
    machine().prepareForTutorial();
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(ReturnInfo::E3getInt(xpKey, -1), 0);
    EXPECT_EQ(ReturnInfo::E3getInt(keys::defStockSet, 0), 1);
    const int coinsAfterFirst = info().getCoinNumber();
    // Moves the balance away from what the first call left. A second call that set the balance
    // again or added to it would miss the expected sum.
    coins(coinsAfterFirst + 40);
    machine().prepareForTutorial();
    EXPECT_EQ(info().getCoinNumber(), coinsAfterFirst + 40) << "the stock and its balance come once";
}

} // namespace paw::test
