/*
 * Makes the button half again as large and sets its anchored position when the ratio is below 1.4,
 * leaving other screens untouched.
 */
#include "game/core/layout/tablet/homeButtonTablet.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void homeButtonTablet::start() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect || !measuresAsTablet(screenShape::tabletRatio)) return;
    rect->setLocalScale({1.5f, 1.5f, 1});
    rect->setAnchoredPosition({-160, -160});
}

} // namespace paw
