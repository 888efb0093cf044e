/*
 * Applies the scene's scaleTo to the canvas scaler at start on a tablet, and disables this
 * component on any other screen.
 */
#include "game/core/layout/tablet/scaleCanvasToTablets.hpp"

#include "engine/ui/CanvasScaler.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void scaleCanvasToTablets::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) {
        setEnabled(false);
        return;
    }
    if (auto* scaler = getComponent<engine::CanvasScaler>()) scaler->setMatchWidthOrHeight(scaleTo);
}

} // namespace paw
