#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 58 to 68: Zaru shows the daily list, the pet asks for a snack, the snack comes through its
// watch-an-ad offer whatever the ad does, and step 68 keeps the checkpoint a later start resumes from.
std::span<const TutorialStep> firstDayTutorialSteps();
// The delayed hand's "63" (the snack button), "64a" and "64" (the snack offer) and "65" (the day's end).
std::span<const TutorialHandAction> firstDayTutorialHandActions();

} // namespace paw
