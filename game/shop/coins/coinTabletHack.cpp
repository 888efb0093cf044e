/*
 * On a screen that measures as a tablet, switches off the animator on the same object and moves
 * its rect to a fixed place; other screens keep both as they are.
 */
#include "game/shop/coins/coinTabletHack.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void coinTabletHack::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) return;
    // Its animation would move it back.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->setAnchoredPosition({tabletX, tabletY});
}

} // namespace paw
