/*
 * Takes hold of BetweenScenesSave at the start and writes its active vehicle to the preferences
 * when the scene closes.
 */
#include "game/vehicle/OnDestroyWalkGame1.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/vehicle/lobby/ChangeVehicleScript.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void OnDestroyWalkGame1::start() {
    betweenScenesSave = BetweenScenesSave::Instance();
    // Stays connected to the world's low-memory signal, so assets can be unloaded more than once.
    world().lowMemory.connect(*this, [this] { world().unloadUnusedAssets(); });
}

void OnDestroyWalkGame1::onDestroy() {
    // Without the carried object the stored vehicle is left as it was.
    if (!betweenScenesSave) return;
    platform::PreferenceStore& prefs = device::preferences();
    prefs.setInt(ChangeVehicleScript::vehiclePref, betweenScenesSave->ActiveVehicle);
    prefs.save();
}

} // namespace paw
