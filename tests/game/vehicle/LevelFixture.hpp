#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/GasButtonScript.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

#include <algorithm>
#include <string>

namespace paw::test {

// A returning player at home who then opens a vehicle level the way the lobby does.
struct LevelFixture : StartupFixture {
    // The first level's start: play, as if the movie and the tutorial were already seen this run.
    int startMode = 3;
    // The pet riding, when not the saved one.
    std::string breed;

    // Vehicle n active, `savedFor` saved at level `stage`, and daily bonus 8 open before the level opens.
    void openLevel(int level, int vehicle = 1, int stage = 1, int savedFor = -1) {
        reachHome();
        BetweenScenesSave::Instance()->startMorT = startMode;
        if (!breed.empty()) ReturnInfo::getBreed = breed;
        BetweenScenesSave::Instance()->setActiveVehicle(vehicle);
        ReturnInfo::E3saveInt(keys::vehicleLevel(savedFor < 0 ? vehicle : savedFor), stage);
        ReturnInfo& hub = *ReturnInfo::Instance();
        hub.dailyActivitesNew.clear();
        hub.dailyBonusHolderOneDay = {3, 8};
        manager().goToSceneSkateLevel(level);
        landIn(std::string(sceneNames::WalkGameLevel) + std::to_string(level));
    }
    CameraController1& camera() { return *world().find("Main Camera")->getComponent<CameraController1>(); }
    Player_Wheel_Motor_V2* drive() {
        engine::GameObject* variant = camera().getCorrectActiveVehicleWithLevel();
        return variant ? variant->getComponent<Player_Wheel_Motor_V2>() : nullptr;
    }
    engine::Rigidbody2D& body() { return *drive()->getComponent<engine::Rigidbody2D>(); }
    bool levelsBonusOpen() const {
        const auto& open = ReturnInfo::Instance()->dailyBonusHolderOneDay;
        return std::find(open.begin(), open.end(), 8) != open.end();
    }
    GasButtonScript& gas() { return *world().find("GasPedal")->getComponent<GasButtonScript>(); }
};

} // namespace paw::test
