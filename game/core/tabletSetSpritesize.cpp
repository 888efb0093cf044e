/*
 * At start, fixes the sprite's height at 28.5 if the screen measures as a tablet; the width stays.
 */
#include "game/core/tabletSetSpritesize.hpp"

#include "engine/SpriteRenderer.hpp"
#include "game/core/ScreenShape.hpp"

namespace paw {

void tabletSetSpritesize::start() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!sprite || !measuresAsTablet(screenShape::tabletRatio)) return;
    sprite->setSize({sprite->size().x, 28.5f});
}

} // namespace paw
