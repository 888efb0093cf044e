/*
 * Hands the chosen enum value to changeHouseLogic as the room number, with no whining requested.
 */
#include "game/pet/rooms/SwitchHousesInEditor.hpp"

#include "game/pet/rooms/SwitchHousesLogic.hpp"

namespace paw {

void SwitchHousesInEditor::onEnable() {
    if (changeHouse && switchHousesLogic)
        switchHousesLogic->changeHouseLogic(static_cast<int>(storeSelectName), false);
}

} // namespace paw
