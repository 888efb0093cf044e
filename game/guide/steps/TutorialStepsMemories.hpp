#pragma once

#include "game/guide/steps/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 69 to 85, in the Memories scene: Zaru explains the map while it plays its show, then the
// player opens the first memory node, its photo, its diary and its facts, and goes home.
std::span<const TutorialStep> memoriesTutorialSteps();

} // namespace paw
