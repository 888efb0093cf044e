#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 29 to 46: the pet asks in turn for clean teeth, for play and for help against fleas. Brushes
// and spray cans come from the shelf in the detours 300 to 303 and 400 to 403, each with at least three
// in stock.
std::span<const TutorialStep> careTutorialSteps();
// The delayed hand's "30" (the tooth button), "itemsSelector" (the shelf), "BallH" (the ball) and "42"
// (the flea button).
std::span<const TutorialHandAction> careTutorialHandActions();

} // namespace paw
