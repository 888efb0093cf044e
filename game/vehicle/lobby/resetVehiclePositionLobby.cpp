/*
 * Enabling the screen shows the back button and schedules the hand hint, while
 * transitionVehicleLevel calls startThisTest on the way in and callThis on the way back to the
 * level select.
 */
#include "game/vehicle/lobby/resetVehiclePositionLobby.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/vehicle/lobby/ChangeVehicleScript.hpp"
#include "game/vehicle/lobby/LobbyHand.hpp"
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"

namespace paw {

namespace {
constexpr std::string_view kPlayButton = "PlayButton";
constexpr float kHandY = -0.85f;
} // namespace

void resetVehiclePositionLobby::onEnable() {
    objectSwitch::show(backButton);
    // Drops a hint still pending from an earlier enable, so the delay counts from the latest one.
    cancelInvoke("delayedHand");
    invoke("delayedHand", handDelay, [this] { delayedHand(); });
}

void resetVehiclePositionLobby::delayedHand() {
    pointForNewPlayer(world(), kPlayButton, kHandY);
}

void resetVehiclePositionLobby::startThisTest() {
    if (changeVehicle) changeVehicle->ChangeVehicleLogic();
    if (upgrade) upgrade->VehicleSetLevelAndStuff();
}

void resetVehiclePositionLobby::callThis() {
    for (const auto& vehicle : lobbyVehicles) {
        if (!vehicle) continue;
        // Switches off the children only; the vehicle object keeps its own active state.
        for (size_t i = 0; i < vehicle->transform().childCount(); ++i)
            vehicle->transform().getChild(i)->gameObject().setActive(false);
    }
}

} // namespace paw
