#include "game/core/behaviours/input/ButtonScriptMain.hpp"

#include "game/core/behaviours/input/ButtonTriggers.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void ButtonScriptMain::onClickButtonAnimations() {
    objectSwitch::fireOn(&gameObject(), buttonTriggers::start);
}

} // namespace paw
