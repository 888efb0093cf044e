/*
 * Turns the engine's orientation flag into a screen size, reported only when portrait and
 * landscape swap.
 */
#include "platform/device/OrientationShape.hpp"

#include "engine/objects/Screen.hpp"

#include <cmath>

namespace paw::platform {

namespace {
using engine::Screen;
using engine::ScreenOrientation;

bool wantsPortrait() {
    switch (Screen::orientation()) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown:
        return true;
    case ScreenOrientation::AutoRotation:
        // One allowed landscape side is enough to stay landscape.
        return !Screen::autorotateToLandscapeLeft() && !Screen::autorotateToLandscapeRight() &&
               (Screen::autorotateToPortrait() || Screen::autorotateToPortraitUpsideDown());
    default:
        return false;
    }
}
} // namespace

int OrientationShape::portraitWidth(int height) {
    // Rounded to the nearest pixel: a height of 1080 gives 607.5, so 608.
    return static_cast<int>(std::lround(height * 9.0 / 16.0));
}

std::optional<OrientationShape::Size> OrientationShape::follow() {
    const bool portrait = wantsPortrait();
    if (portrait == portrait_) return std::nullopt;
    portrait_ = portrait;
    if (!portrait) return landscape_;
    // Read before the caller applies the portrait size, so the way back has the landscape size.
    // Since portrait_ starts false, landscape_ is always filled before it is returned.
    landscape_ = {Screen::width(), Screen::height()};
    return Size{portraitWidth(landscape_.height), landscape_.height};
}

} // namespace paw::platform
