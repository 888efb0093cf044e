/*
 * Forwards a press on this object to prize, whose setWindowOnClick decides what the player gets to
 * see.
 */
#include "game/minigames/match/prizeBoneMatchyLogic.hpp"

#include "game/minigames/match/prizeMainGiveLogic.hpp"

namespace paw {

void prizeBoneMatchyLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("prize", prize);
}

void prizeBoneMatchyLogic::onMouseDown() {
    prize->setWindowOnClick();
}

} // namespace paw
