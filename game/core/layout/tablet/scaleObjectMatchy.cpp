/*
 * Gives up to three objects one shared scale on a tablet, then can place the first at a fixed
 * anchored position.
 */
#include "game/core/layout/tablet/scaleObjectMatchy.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void scaleObjectMatchy::start() {
    if (!measuresAsTablet(screenShape::tabletRatio)) return;
    // The scale replaces the current one instead of multiplying it, and absent objects are
    // skipped.
    for (const auto* target : {&scaleObject1, &scaleObject2, &scaleObject3})
        if (*target) (*target)->transform().setLocalScale(scaleVector);
    if (moveObj1 && scaleObject1)
        if (engine::RectTransform* rect = scaleObject1->rectTransform())
            rect->setAnchoredPosition(movePosition);
}

} // namespace paw
