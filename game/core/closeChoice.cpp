/*
 * A click fires the Out trigger on ChoicePopOut, then sets setMatchClickable on the carried save
 * if an instance exists.
 */
#include "game/core/closeChoice.hpp"

#include "game/core/BetweenScenesSave.hpp"
#include "game/core/ButtonTriggers.hpp"
#include "game/core/ObjectSwitches.hpp"

namespace paw {

void closeChoice::CloseChoicesOnClick() {
    objectSwitch::fireOn(ChoicePopOut, buttonTriggers::Out);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->setMatchClickable = true;
}

} // namespace paw
