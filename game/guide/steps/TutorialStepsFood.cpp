/*
 * Builds the feeding part from four rows written out here and the run of rows that bowlSteps
 * makes, joined into one vector that is built on the first call and kept. Steps 19 and 20 only
 * schedule a hand action by name; the actions in the second table then point at the food button
 * and lead to the shelf.
 */
#include "game/guide/steps/TutorialStepsFood.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"

#include <array>

namespace paw {

using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// Used by both delayed hands of this part, the food button's and the shelf's.
constexpr float handDelay = 1;
} // namespace

std::span<const TutorialStep> foodTutorialSteps() {
    // bowlSteps takes up the numbering at 21, right after the last row written here. A row added
    // before it means moving that number too, or two rows would share one.
    static const std::vector<TutorialStep> rows = joined(
        {
            TutorialStep{.number = 17,
                         .needs = {"DogSayHolder"},
                         .actions =
                             [](StartTutorial& t) {
                                 // The wish is made first, because step 18 points the hand at its
                                 // button four seconds later.
                                 petWishes(t, wish::foodNeedID);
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
                                 // The hand is only scheduled here, so the call on ReturnInfo
                                 // below it runs before the food button is pointed at.
                                 t.delayedShowHandHelper("FoodB_2", handDelay, 0, 0);
                                 if (ReturnInfo* info = ReturnInfo::Instance())
                                     info->safetyDefaultFoodAndCoins();
                             }},
            // Waits for the first item dropped from the shelf.
            TutorialStep{.number = 20,
                         .needs = {},
                         .actions = [](StartTutorial& t) { t.delayedShowHandHelper("20", handDelay, 0, 0); }},
        },
        bowlSteps(21, "foodBagSetItemsIn_NOFF", 11, 3));
    return rows;
}

// The names have to match the strings that steps 19 and 20 pass to delayedShowHandHelper.
std::span<const TutorialHandAction> foodTutorialHandActions() {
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
                                   // Three stars for the three items that are to come from the
                                   // shelf. The row is laid out before the first item is asked
                                   // for.
                                   t.starsRowInPlace(3);
                                   t.sayLine(10, true);
                                   toTheShelf(t);
                               }},
    };
    return actions;
}

} // namespace paw
