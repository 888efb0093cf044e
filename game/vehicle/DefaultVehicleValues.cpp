#include "game/vehicle/DefaultVehicleValues.hpp"

#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

int DefaultVehicleValues::addCoinsPickedSingleValue() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return 0;
    hub->coinHandler("+", coinsPicked);
    return hub->getCoinNumber();
}

} // namespace paw
