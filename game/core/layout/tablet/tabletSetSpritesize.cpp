/*
 * Sets the sprite's height to 28.5 on a tablet and keeps its width; without a sprite renderer
 * nothing happens.
 */
#include "game/core/layout/tablet/tabletSetSpritesize.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void tabletSetSpritesize::start() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!sprite || !measuresAsTablet(screenShape::tabletRatio)) return;
    sprite->setSize({sprite->size().x, 28.5f});
}

} // namespace paw
