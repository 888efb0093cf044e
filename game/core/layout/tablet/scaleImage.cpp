/*
 * Shrinks the image at start when the screen's ratio is below 1.44.
 */
#include "game/core/layout/tablet/scaleImage.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

namespace {
constexpr float designRatio = 1.7777f;
} // namespace

void scaleImage::start() {
    testIt();
}

void scaleImage::testIt() {
    if (!measuresAsTablet(screenShape::imageTabletRatio)) return;
    // This equals the ratio divided by designRatio: a 4:3 screen gives 1.3333 / 1.7777, about
    // 0.75.
    const float s = 1 - (designRatio - checkScreenRatio()) / designRatio;
    transform().setLocalScale({s, s, 1});
}

} // namespace paw
