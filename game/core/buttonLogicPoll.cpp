/*
 * Each enable fires the in trigger on buttonAnimator, with no call from outside.
 */
#include "game/core/buttonLogicPoll.hpp"

#include "game/core/ButtonTriggers.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void buttonLogicPoll::onEnable() {
    objectSwitch::fire(buttonAnimator, buttonTriggers::in);
}

} // namespace paw
