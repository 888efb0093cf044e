#pragma once

#include "game/guide/tutorial/StartTutorial.hpp"

namespace paw::shop {

// The first-run tutorial's controller, on the guide; null without the effects service.
inline StartTutorial* tutorial() {
    return StartTutorial::current();
}

} // namespace paw::shop
