/*
 * Covers the rules around sleep: which help the light switch gives, where it can be pressed, how
 * blanket and mask are shown, when the hand points at the sheep, and how pokes wake the pet. Most
 * tests drive the real home through the fixture. Light, room and sleep state are shared between
 * these parts, so the order of falling asleep, pressing the light and poking matters.
 */
#include "tests/game/care/sleep/SleepFixture.hpp"

#include "engine/math/Random.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw::test {
namespace {

using SleepRules = SleepFixture;

std::string helpLine(int line) {
    return std::string(guideTexts::extra()->petHelpSystem(guideTexts::language(), line));
}

TEST_F(SleepRules, TheLightOnOverASleepingPetAsksForAPokeAndTheDarkForTheLight) {
    fallAsleep();
    btnInstructionPet& hint = *light().btnInstructionPetS;
    // Using the action buttons while the pet sleeps in the dark brings up the message about the
    // light, not the one about poking.
    pet->callShowHideButtons->onActionButtonClickHouses();
    EXPECT_EQ(game.text("helpSystem"), helpLine(lightSwitchLogic::lightsOffHelp));
    EXPECT_FALSE(hint.enabled()) << "no poke hint in the dark";

    game.advance(1.1);
    ASSERT_TRUE(pressLight());
    EXPECT_EQ(hub().isLightOn(), 1);
    game.advance(3.1);
    // With the pet asleep and the light already on, the switch does not turn it off again. The
    // press shows the poke message and enables the hint instead.
    ASSERT_TRUE(pressLight());
    EXPECT_EQ(hub().isLightOn(), 1) << "a second press with the light on is the refusal";
    EXPECT_EQ(game.text("helpSystem"), helpLine(lightSwitchLogic::wakeUpHelp));
    EXPECT_TRUE(hint.enabled());
    EXPECT_EQ(hint.testThis, lightSwitchLogic::wakeUpHint);
    EXPECT_NE(helpLine(1), helpLine(7));
}

TEST_F(SleepRules, OutOfTheBedroomTheSwitchIsHiddenAndTheLightStaysOn) {
    // The home opens in a room other than the bedroom, which this test depends on.
    ASSERT_EQ(rooms().position, 1);
    EXPECT_FALSE(pressLight()) << "the switch is not shown outside the bedroom";
    EXPECT_EQ(hub().isLightOn(), 1);
    EXPECT_FALSE(pet->getIsSleeping());
}

TEST_F(SleepRules, NewPlayersSeeTheFirstBlanketAndMaskAndAChosenBlanketSwapsIn) {
    engine::Image& blanket = *sleep().blanketSleepRect->gameObject().getComponent<engine::Image>();
    engine::Image& mask = *sleep().maskSleepRect->gameObject().getComponent<engine::Image>();
    // With nothing chosen yet, the blanket takes its tint from item 20, while the mask takes its
    // picture from item 1.
    EXPECT_EQ(blanket.color(), shop::tintOf(ReturnInfo::getItemColor(20)));
    EXPECT_EQ(mask.sprite(), "Items/" + ReturnInfo::getItemImgName(1));

    sleep().setItemBlanket(23);
    EXPECT_EQ(game.saveFile().loadInt("blanketON"), 23);
    // The choice is saved at once, but the tint changes only between 0.3 and 0.45 seconds.
    game.advance(0.3);
    EXPECT_EQ(blanket.color(), shop::tintOf(ReturnInfo::getItemColor(20))) << "behind the change animation";
    game.advance(0.15);
    EXPECT_EQ(blanket.color(), shop::tintOf(ReturnInfo::getItemColor(23)));
    // If both items had the same colour, the checks above could not tell whether the swap had
    // happened.
    EXPECT_NE(ReturnInfo::getItemColor(23), ReturnInfo::getItemColor(20));
}

TEST_F(SleepRules, OnlyTheKnownBreedsItemsSlideIn) {
    for (const char* breed : {"bordercolli", "poodle"}) {
        ReturnInfo::getBreed = breed;
        // Put back to the origin for each breed, so a height above 1 can only come from this slide
        // and not from the one before.
        sleep().blanketSleepRect->setLocalPosition({});
        sleep().sleepItemsON();
        game.advance(3);
        const bool slid = sleep().blanketSleepRect->localPosition().y > 1;
        EXPECT_EQ(slid, std::string(breed) == "bordercolli") << breed;
        sleep().setSheepOFF();
    }
}

// Sleeps 0 and 1 both schedule the helper. The sheep is pressed during sleep 1, after the check,
// and that press is saved, so sleep 2 schedules none.
TEST_F(SleepRules, TheHandShowsTheSheepEverySleepUntilItIsPressed) {
    tutorialLogic& hand = *sleep().handTutorial->getComponent<tutorialLogic>();
    for (int sleepNumber = 0; sleepNumber < 3; ++sleepNumber) {
        sleep().sleepItemsON();
        // Just past the pet's lying-down delay, the helper is already pending but has not yet run.
        game.advance(sleep().delPetSleep1 + 0.05);
        EXPECT_EQ(sleep().isInvoking("showHelperIfneeded"), sleepNumber < 2) << sleepNumber;
        if (sleepNumber == 1) sleep().onSheepClickStartGameSleep();
        game.advance(1.5);
        if (sleepNumber == 0) {
            EXPECT_EQ(hand.castedObject.get(), sleep().sheepGame_NOFF.get()) << "the hand points at the sheep";
            EXPECT_TRUE(hand.gameObject().activeInHierarchy());
        }
    }
    EXPECT_EQ(game.saveFile().loadInt("sheepClick"), 1);
}

TEST_F(SleepRules, SeededPokesNeverWakeAtTheFirstAndAlwaysByTheFourth) {
    // A gesture of its own, wired as the body's is.
    auto& probe = world().createObject("probe").addComponent<sleepWakeUpLogic>();
    probe.dogPlayLogicS = poke().dogPlayLogicS;
    probe.sleepLogicS = &sleep();
    probe.lightSwitchLogicS = &light();
    std::array<int, 5> wokenAt{};
    // Fixed seeds make the random pokes repeatable, and 300 of them are enough for waking at the
    // second, third and fourth poke each to occur.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        // The flag turns true when a poke wakes the pet and ends the loop, so it has to be cleared
        // for every seed. The limit of ten keeps a poke that never wakes from looping forever.
        probe.doNaht = false;
        int pokes = 0;
        while (!probe.doNaht && pokes < 10) {
            probe.wakeUp();
            ++pokes;
        }
        ASSERT_LE(pokes, 4) << seed;
        ++wokenAt[static_cast<size_t>(pokes)];
    }
    EXPECT_EQ(wokenAt[1], 0);
    EXPECT_GT(wokenAt[2], 0);
    EXPECT_GT(wokenAt[3], 0);
    EXPECT_GT(wokenAt[4], 0);
}

TEST_F(SleepRules, InTheTutorialOnlyAPokeAtStep96WakesThePet) {
    fallAsleep();
    ASSERT_TRUE(pressLight());
    StartTutorial& tutorial = *StartTutorial::current();
    DogPlayLogic::tutorialRunning = true;
    // At step 94 a poke only moves the tutorial on to 95 and the pet sleeps on; at 96 it moves on
    // to 97 and wakes the pet.
    tutorial.position = 94;
    poke().wakeUp();
    EXPECT_EQ(tutorial.position, 95);
    EXPECT_TRUE(asleep());
    tutorial.position = 96;
    poke().wakeUp();
    EXPECT_EQ(tutorial.position, 97);
    EXPECT_FALSE(asleep());
    // The flag is static and outlives this test, so it is put back for the tests that follow.
    DogPlayLogic::tutorialRunning = false;
}

} // namespace
} // namespace paw::test
