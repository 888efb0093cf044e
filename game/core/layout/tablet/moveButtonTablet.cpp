/*
 * Measures the screen once at start and, on a tablet, stops the button's animator and raises the
 * button to y 450.
 */
#include "game/core/layout/tablet/moveButtonTablet.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void moveButtonTablet::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) return;
    // Kept for the click handler, which hides the button only where this was set.
    isTablet = true;
    // Its animation would move it back.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
    engine::Vector3 p = transform().localPosition();
    transform().setLocalPosition({p.x, 450, p.z});
}

void moveButtonTablet::onClickHideButtonTablet() {
    if (isTablet) gameObject().setActive(false);
}

} // namespace paw
