#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// The match game's canvas, smaller on a tablet; testMode forces a size when enabled.
class scaleCanvasMatchy : public ScreenRatioComponent {
public:
    int testMode = 0; // 1: the tablet size, 2: a tiny canvas, else nothing

    void onEnable() override;
    void start() override;

private:
    void setScaleFactor(float factor);
};

} // namespace paw
