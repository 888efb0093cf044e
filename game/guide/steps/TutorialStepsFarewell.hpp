#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 98 to 116: the day's extra requests on the daily list, the walk schedule and the menu button,
// the last coins, Zaru's goodbye and the tutorial's end.
std::span<const TutorialStep> farewellTutorialSteps();

} // namespace paw
