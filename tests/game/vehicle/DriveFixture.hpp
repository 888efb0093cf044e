#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/dirtThrowLogic.hpp"
#include "game/vehicle/dirtThrowLogicR.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace paw::test {

// A flat floor and one vehicle on it: a 3 x 0.6 body on two wheels, the rear one driven, with
// the level's end panel and camera; no scene is loaded, so nothing moves on by itself. The vehicle
// and its level come through the developer override.
struct DriveFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;
    TestGame game;
    DefaultVehicleValues* values = nullptr;
    Player_Wheel_Motor_V2* drive = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::WheelJoint2D* rearAxle = nullptr;
    engine::GameObject* vehicle = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Camera* camera = nullptr;
    // Wiring of a test's own, before the drive's first frame.
    std::function<void(Player_Wheel_Motor_V2&)> beforeStart;

    void SetUp() override {
        dirtThrowLogic::isOnActualFloor = dirtThrowLogic::onBridgeL = false;
        dirtThrowLogicR::isOnActualFloorR = dirtThrowLogicR::onBridgeR = false;
    }
    engine::World& world() { return game.world(); }

    engine::GameObject& make(std::string name, engine::Vector2 at, engine::Transform* parent = nullptr,
                             std::string tag = "Untagged") {
        engine::GameObject& o = world().createObject(std::move(name), parent);
        o.setTag(std::move(tag));
        o.transform().setPosition(at);
        return o;
    }

    // Vehicle n at level L, its body's bottom `height` above the floor, turned by `angle`.
    void build(int n, int level, float height = 0, float angle = 0) {
        make("Floor", {0, 0}, nullptr, "Floor").addComponent<engine::BoxCollider2D>().setSize({4000, 1});
        engine::GameObject& end = make("EndUI_Parent", {0, 0});
        panel = &make("EndUI_NOFF", {0, 0}, &end.transform());
        panel->setActive(false);
        engine::GameObject& cam = make("Main Camera", {0, 0});
        camera = &cam.addComponent<engine::Camera>();
        values = &make("DefaultVehicleValues", {0, 0}).addComponent<DefaultVehicleValues>();
        values->VehicleLevelTest = true;
        values->defaultVehicleTest = n;
        values->setVehicleLevelTest = level;

        vehicle = &make("Vehicle" + std::to_string(n), {0, 0});
        const float lift = 0.5f + height;
        engine::GameObject& car = make("Body", {0, lift + 0.9f}, &vehicle->transform(), "Player");
        car.transform().setRotationZ(angle);
        body = &car.addComponent<engine::Rigidbody2D>();
        body->setMass(10);
        body->setLinearDamping(0.5f);
        car.addComponent<engine::BoxCollider2D>().setSize({3, 0.6f});
        const auto wheelAt = [&](float x) {
            const float a = angle * engine::Mathf::Deg2Rad;
            const engine::Vector2 local{x, -0.9f};
            return engine::Vector2{local.x * std::cos(a) - local.y * std::sin(a),
                                   lift + 0.9f + local.x * std::sin(a) + local.y * std::cos(a)};
        };
        engine::GameObject& rear = wheel("RearWheel", wheelAt(-1));
        rear.addComponent<dirtThrowLogic>();
        engine::GameObject& front = wheel("FrontWheel", wheelAt(1));
        front.addComponent<dirtThrowLogicR>();
        rearAxle = &axle(car, rear, -1);
        axle(car, front, 1);

        // Wired while off, as the level builds it: the drive comes on with its references set.
        vehicle->setActive(false);
        drive = &car.addComponent<Player_Wheel_Motor_V2>();
        drive->wheelJoint = rearAxle;
        drive->leftWheel = &rear;
        drive->rightWheel = &front;
        drive->cameraRef = camera;
        drive->vehicleValues = values;
        drive->jumpUpForce = 60;
        if (beforeStart) beforeStart(*drive);
        vehicle->setActive(true);
        game.frame();
    }

    engine::GameObject& wheel(std::string name, engine::Vector2 at) {
        engine::GameObject& w = make(std::move(name), at, &vehicle->transform());
        w.addComponent<engine::Rigidbody2D>().setMass(1);
        w.addComponent<engine::CircleCollider2D>().setRadius(0.5f);
        return w;
    }
    engine::WheelJoint2D& axle(engine::GameObject& car, engine::GameObject& wheel, float x) {
        auto& joint = car.addComponent<engine::WheelJoint2D>();
        joint.setAnchor({x, -0.9f});
        joint.setConnectedBody(wheel.getComponent<engine::Rigidbody2D>());
        return joint;
    }

    // Removes what build made, for the next case in the same test.
    void clear() {
        for (engine::GameObject* o :
             {world().find("Floor"), world().find("EndUI_Parent"), world().find("Main Camera"),
              world().find("DefaultVehicleValues"), vehicle})
            if (o) world().destroy(*o);
        game.frame();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world().tick(kStep);
    }
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }
    bool panelOpen() const { return panel->activeSelf(); }
};

} // namespace paw::test
