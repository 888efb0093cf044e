#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void ReturnInfo::setVehicelLevelOneIfZero() {
    for (int vehicle = 1; vehicle <= 5; ++vehicle) {
        const std::string key = keys::vehicleLevel(vehicle);
        if (E3getInt(key, 0) == 0) E3saveInt(key, 1);
    }
}

void ReturnInfo::deleteMetersWalkedToday() {
    E3saveInt(keys::metersToday, 0);
}

int ReturnInfo::getDisciplineMissed(int discipline) {
    return device::preferences().getInt(keys::numbered(keys::missedDiscipline, discipline), 0);
}

void ReturnInfo::saveMissedDiscipline(int discipline, int hasMissed) {
    device::preferences().setInt(keys::numbered(keys::missedDiscipline, discipline), hasMissed);
    device::preferences().save();
}

} // namespace paw
