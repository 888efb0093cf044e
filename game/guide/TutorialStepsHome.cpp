/*
 * Registers the home's tutorial tables with TutorialSteps, from the greeting to the farewell.
 * Food, care, drinks and the first day come with a second table of hand actions. The food steps
 * call for theirs by name, so that group needs both of its calls here to be complete.
 */
#include "game/guide/TutorialStepsHome.hpp"

#include "game/guide/TutorialSteps.hpp"
#include "game/guide/TutorialStepsCare.hpp"
#include "game/guide/TutorialStepsDrinks.hpp"
#include "game/guide/TutorialStepsFarewell.hpp"
#include "game/guide/TutorialStepsFirstDay.hpp"
#include "game/guide/TutorialStepsFood.hpp"
#include "game/guide/TutorialStepsGreeting.hpp"
#include "game/guide/TutorialStepsSleep.hpp"

namespace paw {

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
    TutorialSteps::add(sleepTutorialSteps());
    TutorialSteps::add(farewellTutorialSteps());
}

} // namespace paw
