#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 86 to 97, back home after the memories: the tired pet is taken to the bedroom, the light goes
// off and on again and the player pokes the pet awake.
std::span<const TutorialStep> sleepTutorialSteps();

} // namespace paw
