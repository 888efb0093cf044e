#pragma once

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/StartTutorial.hpp"
#include "game/guide/zaruTalksMain.hpp"

namespace paw::shop {

// The first-run tutorial's controller, on the guide; null without the effects service.
inline StartTutorial* tutorial() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    return effects ? &effects->zaruScriptGet().startTutorialGet() : nullptr;
}

} // namespace paw::shop
