#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps -2 to 16: Zaru greets the pet, the player names it, touches its head and belly, pets it and
// changes rooms six times. A newly adopted pet is introduced by -2 to 5 alone.
std::span<const TutorialStep> greetingTutorialSteps();

} // namespace paw
