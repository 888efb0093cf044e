/*
 * Forces landscape left in awake, then hands over to automatic rotation in start.
 */
#include "game/core/layout/screen/OrientationSetiOS.hpp"

#include "engine/objects/Screen.hpp"

namespace paw {

void OrientationSetiOS::awake() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void OrientationSetiOS::start() {
    engine::Screen::setAutorotateToPortrait(false);
    engine::Screen::setAutorotateToPortraitUpsideDown(false);
    engine::Screen::setAutorotateToLandscapeLeft(true);
    engine::Screen::setAutorotateToLandscapeRight(true);
    // Automatic rotation comes last, when the four flags already rule out both portrait positions.
    engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
}

} // namespace paw
