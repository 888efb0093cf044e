/*
 * Fires the Out trigger on the pop-out, then sets the flag on the carried save; a missing pop-out
 * does not stop the flag from being set.
 */
#include "game/core/behaviours/input/closeChoice.hpp"

#include "game/core/behaviours/input/ButtonTriggers.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"

namespace paw {

void closeChoice::CloseChoicesOnClick() {
    objectSwitch::fireOn(ChoicePopOut, buttonTriggers::Out);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->setMatchClickable = true;
}

} // namespace paw
