/*
 * Pure tests on screen numbers without any state: 2048 by 1536 gives about 1.33, a tablet at the
 * 1.4 threshold.
 */
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw::screenShape {

float ratio(float width, float height) {
    return width / height;
}

bool isTablet(float ratio, double threshold) {
    return static_cast<double>(ratio) < threshold;
}

bool hasNotch(engine::Rect safeArea, float screenWidth) {
    return safeArea.x != 0 && safeArea.x != screenWidth;
}

} // namespace paw::screenShape
