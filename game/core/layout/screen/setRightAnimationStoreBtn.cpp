/*
 * Polls the safe area from awake and every update, and loads the notch controller into the
 * animator when a changed area shows a notch and RightOrientation is set.
 */
#include "game/core/layout/screen/setRightAnimationStoreBtn.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void setRightAnimationStoreBtn::awake() {
    Panel = gameObject().rectTransform();
    compareSafeArea();
}

void setRightAnimationStoreBtn::update() {
    compareSafeArea();
}

// It never switches back: a notch that goes away keeps the notch animation.
void setRightAnimationStoreBtn::compareSafeArea() {
    const engine::Rect area = engine::Screen::safeArea();
    // Most frames end here, which keeps the log line and the controller load below to actual
    // changes.
    if (area == LastSafeArea) return;
    // Stored before the later tests, so an area that fails them is not tried again until the area
    // changes.
    LastSafeArea = area;
    const float width = static_cast<float>(engine::Screen::width());
    spdlog::debug("setRightAnimationStoreBtn.compareSafeArea: screen width {}, safe area ({}, {}, {}, {}), "
                  "button width {}",
                  width, area.x, area.y, area.width, area.height, Panel ? Panel->rect().width : 0.0f);
    if (!screenShape::hasNotch(area, width) || !RightOrientation || !animator) return;
    if (auto controller = animationResources::load(notchController)) animator->setController(controller);
}

} // namespace paw
