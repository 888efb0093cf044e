#pragma once

#include "game/shop/ShopTutorial.hpp"

// The first-run tutorial as the kitchen's bowls see it.
namespace paw::kitchenTutorial {

inline int step() {
    StartTutorial* tutorial = shop::tutorial();
    return tutorial ? tutorial->position : 0;
}

inline void advance() {
    if (StartTutorial* tutorial = shop::tutorial()) tutorial->tutorialPositions(0);
}

} // namespace paw::kitchenTutorial
