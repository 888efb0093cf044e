#pragma once

#include "game/core/effects/textPopupBase.hpp"

#include <string>

namespace paw {

// A one-off floating text in world space; no extra line and no backing.
class textInfoWorldShow : public textPopupBase {
public:
    // extraPass and backingShow have no effect here.
    void showTextWorldPosition(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                               float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                               const std::string& extraPass, engine::Vector3 position, bool backingShow,
                               int txtMaxSize, float scale);
};

} // namespace paw
