#include "game/core/behaviours/input/buttonLogicInOut.hpp"

#include "game/core/behaviours/input/ButtonTriggers.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void buttonLogicInOut::buttonGoIN() {
    objectSwitch::fire(animatorMain, buttonTriggers::in);
}

void buttonLogicInOut::onClickButtonAnim() {
    objectSwitch::fire(animatorMain, buttonTriggers::start);
}

} // namespace paw
