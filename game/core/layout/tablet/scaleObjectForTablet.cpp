/*
 * On a screen that measures as a tablet, shrinks the object's UI rectangle, its transform or both
 * to 0.8 of their current scale, and can shift its first child left. Each flag works
 * independently, and other screens leave everything untouched.
 */
#include "game/core/layout/tablet/scaleObjectForTablet.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

namespace {
constexpr float tabletScale = 0.8f;
constexpr float childShiftX = 2.72f;
} // namespace

void scaleObjectForTablet::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) return;
    if (RectTransform)
        if (engine::RectTransform* rect = gameObject().rectTransform()) {
            // Read before the scaling, so the field keeps the untouched size: a scale of 1 stays
            // here while the rectangle gets 0.8.
            scaleVector = rect->localScale();
            rect->setLocalScale(scaleVector * tabletScale);
        }
    if (Transform) transform().setLocalScale(transform().localScale() * tabletScale);
    // Only x is carried over, so 5 becomes 2.28; y and z are set to 0.
    if (moveTooRectTransform)
        if (engine::Transform* child = transform().getChild(0))
            child->setLocalPosition({child->localPosition().x - childShiftX, 0, 0});
}

} // namespace paw
