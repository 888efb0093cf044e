/*
 * Changes only the panel's vertical offsets on a tablet and keeps its horizontal ones.
 */
#include "game/core/layout/tablet/moveTrgovinaTablet.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void moveTrgovinaTablet::start() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect || !measuresAsTablet(screenShape::tabletRatio)) return;
    // Zero puts the lower edge on its anchor; the upper edge goes 585 below its own.
    rect->setOffsetMin({rect->offsetMin().x, 0});
    rect->setOffsetMax({rect->offsetMax().x, -585});
}

} // namespace paw
