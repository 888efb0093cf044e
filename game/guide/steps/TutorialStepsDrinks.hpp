#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 47 to 57: the pet is thirsty and the drinks are gone; the empty shelf leads to the drinks store
// (the detour 500 to 508), where three waters are bought, then into the jar and the bowl.
std::span<const TutorialStep> drinksTutorialSteps();
// The delayed hand's "48" (the water button).
std::span<const TutorialHandAction> drinksTutorialHandActions();

} // namespace paw
