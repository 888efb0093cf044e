/*
 * Holds the feeding part of the tutorial as two tables: steps 17 to 28, and hand actions known by
 * name. A row's actions move the guide, say a line or point the hand, while its then and seconds
 * tell whether the step waits or goes on after a delay. Steps 19 and 20 only ask for a delayed
 * hand and leave the speaking and pointing to the entry of the same name in the second table.
 */
#include "game/guide/TutorialStepsFood.hpp"

#include "engine/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/StartTutorial.hpp"
#include "game/guide/TutorialStepParts.hpp"
#include "game/guide/zaruTalksMain.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// The pet's wish for food in its speech cloud.
constexpr int foodNeedID = -2;
constexpr float handDelay = 1;
constexpr float handX = 0.55f, handY = -0.45f;
constexpr float bagHandLife = 2.25f;
// Where the home takes the click on the pet's wish (MainButtonsLogic::onHelperLogicClick).
constexpr const char* wishButton = "helperObject";

// Null when the shelf is missing or has no children; the count is checked before child(0) is
// touched.
GameObject* firstShelfItem(const StartTutorial& t) {
    GameObject* shelf = t.need("SelectItemsGeneral");
    return shelf && shelf->childCount() > 0 ? &shelf->child(0) : nullptr;
}

void starAndHappy(StartTutorial& t) {
    t.oneStar();
    t.owlTrigger("happy");
}

// Makes a row that gives a star and the happy trigger, then waits unless told otherwise:
// itemStep(21) waits, while itemStep(23, Then::after, 1) goes on after 1 second.
TutorialStep itemStep(int number, Then then = Then::waits, float seconds = 0) {
    return {.number = number, .needs = {}, .actions = starAndHappy, .then = then, .seconds = seconds};
}
} // namespace

std::span<const TutorialStep> foodTutorialSteps() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid. The count must change with the rows: one row too many does not compile, and one too
    // few leaves a default row at the end.
    static const std::array<TutorialStep, 12> rows{
        TutorialStep{.number = 17,
                     .needs = {"DogSayHolder"},
                     .actions =
                         [](StartTutorial& t) {
                             // The voice is optional: without it the guide still flies over and
                             // speaks, so the step keeps its course.
                             if (DogReactsToTalk* voice = petVoice(t))
                                 voice->whineSystemTutorialLearn(foodNeedID);
                             t.owlTrigger("fly");
                             t.flyTo("DogSayHolder", 0, -1.2f, 0.5f);
                             t.sayLine(7, false);
                         },
                     .then = Then::after,
                     .seconds = 4},
        // Waits for the cloud's wish, which leads to the kitchen; the home takes it at its wish helper.
        TutorialStep{.number = 18,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.sayLine(8, false);
                             t.findObjHandHelper(wishButton, 0, 0.5f, 0.5f);
                         }},
        // Waits for the food button in the pet's main loop.
        TutorialStep{.number = 19,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.delayedShowHandHelper("FoodB_2", handDelay, 0, 0);
                             // This runs with the step itself while the hand waits for handDelay,
                             // so it is done by the time the player is pointed to the food button.
                             if (ReturnInfo* info = ReturnInfo::Instance()) info->safetyDefaultFoodAndCoins();
                         }},
        // Waits for the first item dropped from the shelf.
        TutorialStep{.number = 20,
                     .needs = {},
                     .actions = [](StartTutorial& t) { t.delayedShowHandHelper("20", handDelay, 0, 0); }},
        itemStep(21),
        itemStep(22),
        itemStep(23, Then::after, 1),
        // Waits for the drops in the bowl.
        TutorialStep{.number = 24,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.flyTo("ActivitiesButton", 3, -0.5f, 0.5f);
                             t.owlTrigger("fly");
                             t.sayLine(11, true);
                             // The hand gets a life span of 2.25 here, where step 18 passes 0 for
                             // it.
                             t.findObjHandHelper("foodBagSetItemsIn_NOFF", bagHandLife, handX, handY);
                             t.starsRowInPlace(3);
                         }},
        itemStep(25),
        itemStep(26),
        TutorialStep{.number = 27,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.delayTutorialPosition(1, 0);
                             starAndHappy(t);
                             t.moveBy(0, -4.7f, 0.25f);
                         }},
        TutorialStep{.number = 28,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("happy");
                             t.sayLine(5, false);
                         },
                     .then = Then::after,
                     .seconds = 3},
    };
    return rows;
}

std::span<const TutorialHandAction> foodTutorialHandActions() {
    // The names must match, letter for letter, those that steps 19 and 20 pass to
    // delayedShowHandHelper. They are plain text, so the compiler does not catch a mismatch.
    static const std::array<TutorialHandAction, 2> actions{
        TutorialHandAction{.name = "FoodB_2",
                           .needs = {"FoodB_2"},
                           .actions =
                               [](StartTutorial& t) {
                                   handAt(t, t.need("FoodB_2"), handX, handY);
                                   t.sayLine(9, false);
                               }},
        TutorialHandAction{.name = "20",
                           .needs = {"SelectItemsGeneral"},
                           .actions =
                               [](StartTutorial& t) {
                                   t.starsRowInPlace(3);
                                   // The item is looked up when the hand is due and not when step
                                   // 20 begins, so guide and hand both go to whatever is first on
                                   // the shelf at that moment.
                                   GameObject* item = firstShelfItem(t);
                                   if (zaruTalksMain* zaru = guide())
                                       zaru->goToThisPositionWithOffsetTutorial(item, -4.45f, -2, 0.5f);
                                   t.sayLine(10, true);
                                   handAt(t, item, handX, handY);
                               }},
    };
    return actions;
}

} // namespace paw
