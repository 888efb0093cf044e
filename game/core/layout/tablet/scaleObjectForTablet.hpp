#pragma once

#include "engine/math/Math.hpp"
#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// An object made smaller (or its first child moved) on a tablet; the flags say which.
class scaleObjectForTablet : public ScreenRatioComponent {
public:
    bool RectTransform = false;        // scale the UI rectangle
    bool Transform = false;            // scale the transform
    bool moveTooRectTransform = false; // move the first child left
    engine::Vector3 scaleVector;       // the UI rectangle's scale before

    void start() override;
};

} // namespace paw
