/*
 * Stretches or shrinks the sprite to a height of 28.5 on tablet screens, leaving its width as it
 * was.
 */
#include "game/core/layout/tabletSetSpritesize.hpp"

#include "engine/SpriteRenderer.hpp"
#include "game/core/layout/ScreenShape.hpp"

namespace paw {

void tabletSetSpritesize::start() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!sprite || !measuresAsTablet(screenShape::tabletRatio)) return;
    sprite->setSize({sprite->size().x, 28.5f});
}

} // namespace paw
