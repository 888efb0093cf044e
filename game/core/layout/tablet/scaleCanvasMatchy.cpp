/*
 * Sets the canvas scale from testMode on enable and from the measured screen ratio at start.
 */
#include "game/core/layout/tablet/scaleCanvasMatchy.hpp"

#include "engine/ui/Canvas.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

namespace {
constexpr float tabletScale = 0.7f;
constexpr float tinyScale = 0.1f;
} // namespace

void scaleCanvasMatchy::onEnable() {
    if (testMode == 1) setScaleFactor(tabletScale);
    if (testMode == 2) setScaleFactor(tinyScale);
}

void scaleCanvasMatchy::start() {
    // This comes after onEnable, so on a tablet 0.7 replaces a forced tiny scale, while on other
    // screens the forced scale stays.
    if (measuresAsTablet(screenShape::tabletRatio))
        setScaleFactor(tabletScale);
    else
        setEnabled(false);
}

void scaleCanvasMatchy::setScaleFactor(float factor) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setScaleFactor(factor);
}

} // namespace paw
