/*
 * Starts the random events. Most follow one path: hide the buttons, prepare the screen, let the
 * pet react and speak, then after a delay switch to the event's room and open the game. The delay
 * leaves time for the spoken line, and nested delays let the room settle before a panel opens.
 * Preparation records which buttons were visible, so that the end of an event can bring back just
 * those.
 */
#include "game/rewards/events/RandomEventsLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/rewards/events/FingerPawLogic.hpp"
#include "game/rewards/events/ShownSteps.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

using events::setShown;
using events::shown;

namespace {
// Seconds: the room change comes 4.5 after the start, the paw game 4 after it, and a game opened
// inside a room 0.35 after the room change.
constexpr float kRoomAfter = 4.5f, kPawAfter = 4.0f, kGameAfter = 0.35f, kCakeFor = 13.0f;
constexpr int kLineBall = 1, kLineSheep = 2, kLineDiet = 3, kLineFlies = 4, kLineSnails = 5, kLinePaw = 6,
              kLineAnniversary = 7, kLineCake = 12;
// Both ends of the sponge range count, so ids 200 to 205 are checked, and 202 is the one handed
// out.
constexpr int kFirstSponge = 200, kLastSponge = 205, kGivenSponge = 202;

// A missing holder is skipped, so callers can pass the raw pointer of an unset reference.
void collidersOn(engine::GameObject* holder, bool on) {
    if (!holder) return;
    for (auto* c : holder->getComponentsInChildren<engine::Collider2D>(true))
        c->setEnabled(on);
}
} // namespace

void RandomEventsLogic::say(int line) {
    dogReactsToTalkS->randomEventsSay(line);
}

void RandomEventsLogic::petTouch(bool on) {
    setShown(BodyTouch, on);
}

void RandomEventsLogic::hideSubButtons() {
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
}

// Takes the room as a member function pointer so that each event shares the same order: transition
// first, then the room, then the cancel button.
void RandomEventsLogic::roomStep(void (SwitchHousesLogic::*room)()) {
    switchHousesLogicS->showOnlyTransitionNice();
    (switchHousesLogicS.get()->*room)();
    // The way out of the event, for a player who does not want to play it.
    setShown(CancelRandomEvent_NOFF, true);
}

void RandomEventsLogic::hideRemembering(const ObjectRef& object, bool& was) {
    // Remembered only when shown, so a second call during the same start does not forget it.
    if (shown(object)) was = true;
    setShown(object, false);
}

// Clearing the flag makes a second call harmless: it will not show a button that something else
// has hidden since.
void RandomEventsLogic::showRemembered(const ObjectRef& object, bool& was) {
    if (was) setShown(object, true);
    was = false;
}

// May run several times within one start, as balancedDietON does. The first three buttons are
// hidden without a record, while the others keep their flag once set, so repeated calls do not
// lose what was visible at first.
void RandomEventsLogic::prepareForRandomGameGeneral() {
    for (const ObjectRef* o : {&talkBtn, &cameraBtn, &actionButton})
        setShown(*o, false);
    hideRemembering(helperFirstTime, hintWasOn);
    hideRemembering(taskBtn, wasTaskBtnOn);
    hideRemembering(puzzleGameBtn, puzzleWasOn);
    hideRemembering(lightSwitchBtn, lightWasOn);
    hideRemembering(sevenDayBtn, sevenDayWasOn);
    hideRemembering(saleBtn, saleWasOn);
    petTouch(false);
    lockArrows();
    dogPlayLogicS->apperalItemDownRandom();
    randomEventRunning = true;
}

void RandomEventsLogic::ballGameOn() {
    hideSubButtons();
    prepareForRandomGameGeneral();
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineBall);
    invoke("ballGameOn2", kRoomAfter, [this] {
        // The toys are switched off one by one before the holder itself is shown again below, so
        // none of them reappears with it.
        if (toyHolder)
            for (size_t i = 0; i < toyHolder->childCount(); ++i)
                toyHolder->child(i).setActive(false);
        setShown(QuibboToy, false);
        setShown(ballSet, true);
        roomStep(&SwitchHousesLogic::youRoomSetRandomEvenets);
        setShown(topWall, true);
        setShown(toyHolder, true);
        // Restarted after the ball set and room are in place, so the throws and bounces are drawn
        // afresh for this event.
        ballChoiceS->restartBallGame();
        petTouch(false);
    });
}

// Stays in the current room, so it shows the cancel button itself rather than through roomStep.
void RandomEventsLogic::pawGameOn() {
    hideSubButtons();
    prepareForRandomGameGeneral();
    dogPlayLogicS->CommandReactionRollRandom();
    say(kLinePaw);
    if (shown(toyHolder)) setShown(toyHolder, false);
    invoke("pawGameON_2", kPawAfter, [this] {
        pawGame->gameObject().setActive(true);
        setShown(CancelRandomEvent_NOFF, true);
    });
}

void RandomEventsLogic::countSheepsON() {
    hideSubButtons();
    prepareForRandomGameGeneral();
    // Undoes the sleep setting on the ad offer and the sleep mark, both of which
    // countSheepsONfromSleep may have left on; otherwise a retry would restart the sleep version.
    if (watchAddChance_NOFF)
        if (auto* offer = watchAddChance_NOFF->getComponent<WatchAnAddLogic>()) offer->setSleepIsONoff(false);
    sheepGameFromSleep = false;
    petTouch(false);
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineSheep);
    invoke("countSheepsON2", kRoomAfter, [this] {
        roomStep(&SwitchHousesLogic::bedRoomSetOnSheep);
        sheepCountSleepS->gameObject().setActive(true);
        sheepCountSleepS->setGameRandomEvents();
    });
}

void RandomEventsLogic::balancedDietON(int meat, int vegetable, int fruit) {
    hideSubButtons();
    prepareForRandomGameGeneral();
    // The food amounts are handed over now, well before the kitchen opens, so the delayed steps
    // need not carry them.
    balancedDietLogicS->setFood(meat, vegetable, fruit);
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineDiet);
    invoke("balancedDietON2", kRoomAfter, [this] {
        roomStep(&SwitchHousesLogic::kitchenSetRandEvents);
        // Prepared again after the room change, and once more before the food opens, so that
        // buttons shown in the meantime are hidden too.
        prepareForRandomGameGeneral();
        setShown(dietPanel, true);
        mainButtonsLogicS->hideAllButtons();
        invoke("balancedDietON3", kGameAfter, [this] {
            prepareForRandomGameGeneral();
            kitchenLogicS->onFoodBtnClickRandomEvents();
        });
    });
}

void RandomEventsLogic::fliesON() {
    hideSubButtons();
    prepareForRandomGameGeneral();
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        // The flies need a shower, so the player must own a sponge. With stocks 0, 0, 0, 0, 0, 0
        // the sum is 0 and one sponge 202 is given; with two of sponge 204 the sum is 2 and
        // nothing changes.
        int sponges = 0;
        for (int id = kFirstSponge; id <= kLastSponge; ++id)
            sponges += hub->itemStockGet(id);
        if (sponges <= 0) hub->itemStockSet(kGivenSponge, 1);
    }
    // The flies appear at once, before the pet speaks, while the bathroom opens 4.5 seconds later.
    flies->FliesON();
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineFlies);
    invoke("fliesON2", kRoomAfter, [this] {
        roomStep(&SwitchHousesLogic::bathroomSetRandomEvents);
        mainButtonsLogicS->hideAllButtons();
        invoke("fliesON3", kGameAfter, [this] {
            bathroomLogicS->onShowerBtnRandomClicked();
        });
    });
}

void RandomEventsLogic::snailGardenON() {
    hideSubButtons();
    prepareForRandomGameGeneral();
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineSnails);
    invoke("snailGardenON2", kRoomAfter, [this] {
        roomStep(&SwitchHousesLogic::gardenSetRandomEvents);
        // Flowers stop taking touches while the snails are out; flowerCollidersOn is the
        // counterpart that must run afterwards.
        collidersOn(flowerHolder.get(), false);
        invoke("snailGardenON3", kGameAfter, [this] {
            mainButtonsLogicS->hideAllButtons();
            snailsLogicS->gameObject().setActive(true);
            snailsLogicS->restartGame();
        });
    });
}

// Nothing to play here, so roomStep and its cancel button are left out. The event closes itself 13
// seconds after the room change, which is 4.5 + 13 = 17.5 seconds after the start.
void RandomEventsLogic::aniverseryON() {
    mainButtonsLogicS->hideAllButtonsRandomEventAnniversery();
    prepareForRandomGameGeneral();
    dogPlayLogicS->CommandReactionVoiceRandom();
    say(kLineAnniversary);
    invoke("aniverseryON2", kRoomAfter, [this] {
        switchHousesLogicS->showOnlyTransitionNice();
        switchHousesLogicS->livingRoomSetWithoutButtonsPresentation();
        dogPlayLogicS->willYouBuyReaction(0);
        say(kLineCake);
        cakeSound->play();
        setShown(anniversaryPanel, true);
        invoke("aniverseryOFF", kCakeFor, [this] { aniverseryOFF(); });
    });
}

void RandomEventsLogic::flowerCollidersOn() {
    collidersOn(flowerHolder.get(), true);
}

} // namespace paw
