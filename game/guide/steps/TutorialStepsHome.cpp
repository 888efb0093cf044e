/*
 * Hands the home's tables to TutorialSteps, part by part in the order they are played; the food,
 * care, drinks and first-day parts bring hand actions along with their steps.
 */
#include "game/guide/steps/TutorialStepsHome.hpp"

#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/steps/TutorialStepsCare.hpp"
#include "game/guide/steps/TutorialStepsDrinks.hpp"
#include "game/guide/steps/TutorialStepsFarewell.hpp"
#include "game/guide/steps/TutorialStepsFirstDay.hpp"
#include "game/guide/steps/TutorialStepsFood.hpp"
#include "game/guide/steps/TutorialStepsGreeting.hpp"
#include "game/guide/steps/TutorialStepsSleep.hpp"

namespace paw {

// Steps name their hand actions by string, so a part's two tables belong together: leave one out
// and the names no longer meet.
void addHomeTutorialSteps() {
    TutorialSteps::add(greetingTutorialSteps());
    TutorialSteps::add(foodTutorialSteps());
    TutorialSteps::addHandActions(foodTutorialHandActions());
    TutorialSteps::add(careTutorialSteps());
    TutorialSteps::addHandActions(careTutorialHandActions());
    TutorialSteps::add(drinksTutorialSteps());
    TutorialSteps::addHandActions(drinksTutorialHandActions());
    TutorialSteps::add(firstDayTutorialSteps());
    TutorialSteps::addHandActions(firstDayTutorialHandActions());
    // Steps 69 to 85 come from memoriesTutorialSteps(), which is not added here.
    TutorialSteps::add(sleepTutorialSteps());
    TutorialSteps::add(farewellTutorialSteps());
}

} // namespace paw
