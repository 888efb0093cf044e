#pragma once

#include "game/vehicle/PedalTarget.hpp"

namespace paw::engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace paw::engine

namespace paw {
class DefaultVehicleValues;
class FuelGauge;
class coinWalkLogic;
} // namespace paw

namespace paw::scenes::vehicle {

// What a level's parts are wired to, made before the vehicles that use them.
struct LevelWiring {
    DefaultVehicleValues* values = nullptr;
    engine::Camera* camera = nullptr;
    FuelGauge* fuelGauge = nullptr;
    coinWalkLogic* coins = nullptr;
    engine::RectTransform* roadBar = nullptr;
    engine::RectTransform* roadMarker = nullptr;
    VehicleObjects vehicles;
    engine::GameObject* gasPedal = nullptr;
    engine::GameObject* brakePedal = nullptr;
};

} // namespace paw::scenes::vehicle
