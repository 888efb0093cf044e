#pragma once

#include "game/guide/TutorialSteps.hpp"

#include <span>

namespace paw {

// Steps 69 to 75, in the Memories scene: Zaru explains the map while it plays its show, then the
// player opens the first memory node.
std::span<const TutorialStep> memoriesTutorialSteps();

} // namespace paw
