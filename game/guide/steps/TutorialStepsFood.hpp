#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 17 to 28: the pet asks for food through its speech cloud; Zaru leads to the kitchen, the food
// button, three items from the shelf and the shaking of the bag over the bowl.
std::span<const TutorialStep> foodTutorialSteps();
// The delayed hand's "FoodB_2" (the food button) and "20" (the shelf's first item).
std::span<const TutorialHandAction> foodTutorialHandActions();

} // namespace paw
