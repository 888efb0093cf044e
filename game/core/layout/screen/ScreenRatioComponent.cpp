/*
 * Keeps the last screen size read in x and y and derives the ratio from them, so readScreenSize
 * has to run before checkScreenRatio; measuresAsTablet does both in that order.
 */
#include "game/core/layout/screen/ScreenRatioComponent.hpp"

#include "engine/objects/Screen.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

float ScreenRatioComponent::checkScreenRatio() const {
    return screenShape::ratio(x, y);
}

void ScreenRatioComponent::readScreenSize() {
    x = static_cast<float>(engine::Screen::width());
    y = static_cast<float>(engine::Screen::height());
}

bool ScreenRatioComponent::measuresAsTablet(double threshold) {
    readScreenSize();
    return screenShape::isTablet(checkScreenRatio(), threshold);
}

} // namespace paw
