/*
 * Gives the canvas scaler its tablet match value once at start, or disables this component when
 * the screen is no tablet.
 */
#include "game/core/layout/scaleCanvasToTablets.hpp"

#include "engine/CanvasScaler.hpp"
#include "game/core/layout/ScreenShape.hpp"

namespace paw {

void scaleCanvasToTablets::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) {
        setEnabled(false);
        return;
    }
    if (auto* scaler = getComponent<engine::CanvasScaler>()) scaler->setMatchWidthOrHeight(scaleTo);
}

} // namespace paw
