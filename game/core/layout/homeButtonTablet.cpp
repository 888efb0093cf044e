/*
 * On a screen whose ratio is below 1.4, enlarges the button by half and repositions it; other
 * screens keep the scene's layout.
 */
#include "game/core/layout/homeButtonTablet.hpp"

#include "engine/RectTransform.hpp"
#include "game/core/layout/ScreenShape.hpp"

namespace paw {

void homeButtonTablet::start() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect || !measuresAsTablet(screenShape::tabletRatio)) return;
    rect->setLocalScale({1.5f, 1.5f, 1});
    rect->setAnchoredPosition({-160, -160});
}

} // namespace paw
