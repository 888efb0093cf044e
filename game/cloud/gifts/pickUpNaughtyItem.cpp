/*
 * Asks the hub, through its static instance, to show the bin on mouse down.
 */
#include "game/cloud/gifts/pickUpNaughtyItem.hpp"

#include "game/cloud/SocialAspectLogic.hpp"

namespace paw {

void pickUpNaughtyItem::onMouseDown() {
    if (SocialAspectLogic* hub = SocialAspectLogic::instance) hub->showTrashbinOnPickupNaughty();
}

} // namespace paw
