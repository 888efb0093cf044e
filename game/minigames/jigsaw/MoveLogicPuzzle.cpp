/*
 * Keeps the zoom code's static move flag, the field's IsMove and the arrow tint in step, by
 * changing them only together in setMode.
 */
#include "game/minigames/jigsaw/MoveLogicPuzzle.hpp"

#include "engine/ui/Image.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/zoomBodo.hpp"

namespace paw {

void MoveLogicPuzzle::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("game", game);
}

void MoveLogicPuzzle::onEnable() {
    // Each enabling starts with move mode off, whatever the static flag held before.
    clicky = 0;
    setMode(false);
}

void MoveLogicPuzzle::onClick() {
    // Alternates between 0 and 1, where 1 means on.
    clicky = (clicky + 1) % 2;
    setMode(clicky == 1);
}

void MoveLogicPuzzle::setMode(bool on) {
    zoomBodo::move = on;
    game->IsMove = on;
    for (const auto& arrow : arrows)
        if (arrow) arrow->setColor(on ? moveOnTint : engine::Color::white());
}

} // namespace paw
