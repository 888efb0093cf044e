/*
 * Judges the screen by the ratio shared through SingletonClassLifecycle, then moves the bubble
 * after half a second or disables itself.
 */
#include "game/core/layout/tablet/moveDogSayTablet.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"

namespace paw {

void moveDogSayTablet::start() {
    float ratio = SingletonClassLifecycle::getOrientationRatio;
    // Zero counts as no ratio yet; the one measured here stays local and is not written back.
    if (ratio == 0) {
        readScreenSize();
        ratio = checkScreenRatio();
    }
    if (!screenShape::isTablet(ratio, screenShape::tabletRatio)) {
        setEnabled(false);
        return;
    }
    invoke("moveYtalkBubble", 0.5f, [this] { moveYtalkBubble(); });
}

void moveDogSayTablet::moveYtalkBubble() {
    transform().setLocalPosition({835, 300, 0});
    setEnabled(false);
}

} // namespace paw
