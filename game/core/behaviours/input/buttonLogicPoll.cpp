#include "game/core/behaviours/input/buttonLogicPoll.hpp"

#include "game/core/behaviours/input/ButtonTriggers.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void buttonLogicPoll::onEnable() {
    objectSwitch::fire(buttonAnimator, buttonTriggers::in);
}

} // namespace paw
