#pragma once

#include "game/guide/StartTutorial.hpp"

namespace paw::shop {

// The first-run tutorial's controller, on the guide; null without the effects service.
inline StartTutorial* tutorial() {
    return StartTutorial::current();
}

} // namespace paw::shop
