/*
 * Builds the five vehicles of a level, with four upgrade stages apiece, and stores them in the
 * wiring. A stage is a complete vehicle of its own: a body with two jointed wheels, a motor script
 * and a rider with sensors and sounds. The motor takes its camera, values, gauges and coin
 * pointers from the wiring while it is being built, so those must be set beforehand. Vehicles and
 * stages are left switched off, and one of each has to be switched on to put a vehicle on the
 * road.
 */
#include "scenes/vehicle/LevelVehicles.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/FuelGauge.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "game/vehicle/course/dogReactionColider.hpp"
#include "game/vehicle/course/extraCarCollisionVehicle.hpp"
#include "game/vehicle/dirtThrowLogic.hpp"
#include "game/vehicle/dirtThrowLogicR.hpp"
#include "game/vehicle/setDogWalkOnStart.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"

#include <array>
#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;

// Also bounds the index into the wiring's vehicle slots. With four variants apiece this makes 5 *
// 4 = 20 bodies per level.
constexpr int kVehicles = 5;
// Sizes kStageTint as well, so a further stage needs a shade there too.
constexpr int kVariants = 4;
// Puts the wheels exactly on y 0: the body at 1.4, the axle 0.9 below it and a radius of 0.5 give
// 1.4 - 0.9 - 0.5 = 0. Changing the axle height or the radius means changing this too.
constexpr Vector2 kStart{0, 1.4f};
constexpr Vector2 kBodySize{3, 0.6f};
constexpr float kBodyMass = 10;
constexpr float kWheelRadius = 0.5f;
constexpr float kAxleX = 1, kAxleY = -0.9f;
// The weight sits between the axles, not where the colliders would put it (the roof's sensor and
// the rider lift it and move it back, and the vehicle drove tilted nose up). With a grip above the
// first vehicle's loose one the drive's pull at the road would stand the vehicle on its tail unless
// the weight sits on the axles or just under them; on the loose grip, weight that low leaves the
// driven wheel spinning at the first rock.
constexpr float kLooseGrip = 1;
// The firm centre lies at -0.9 - 0.1 = -1, just under the axles; the loose one at -0.2 stays well
// above them.
constexpr Vector2 kLooseCentreOfMass{0, -0.2f}, kFirmCentreOfMass{0, kAxleY - 0.1f};
// The body rocks on its springs; undamped, a bump or a landing stood it on its tail.
constexpr float kRockDamping = 3;
// The roof: lying on it counts as the vehicle on the floor.
constexpr Vector2 kRoofSize{2.6f, 0.3f};
// The roof's sensor spans y 0.3 to 0.6, starting where the body's box ends (0.6 / 2 = 0.3), and is
// a little narrower than the body.
constexpr Vector2 kRoofAt{0, 0.45f};
// The rider's box reaches from 0.85 - 0.45 = 0.4 to 1.3, clear of the body's box but overlapping
// the roof's sensor.
constexpr Vector2 kRiderAt{-0.4f, 0.85f};
constexpr Vector2 kRiderSize{0.8f, 0.9f};
constexpr Vector2 kPetSize{1.1f, 1.1f};
constexpr float kJumpUpForce = 60;
// Each upgrade stage shows in its own shade.
constexpr std::array<engine::Color, kVariants> kStageTint{ui::kWhiteColor, ui::kCreamColor, ui::kSkyColor,
                                                          ui::kGoldColor};

// The orders passed in layer a vehicle: body 2, wheels 3, pets 4, so the wheels draw over the body
// and the pet over both.
GameObject& sprite(engine::World& world, std::string name, engine::Transform& parent, std::string picture,
                   Vector2 size, int order) {
    GameObject& o = world.createObject(std::move(name), &parent);
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(picture));
    renderer.setSize(size);
    renderer.setSortingOrder(order);
    return o;
}

// The two wheels share their physics and differ in the sensor script, which is why that is the
// template parameter.
template <class Sensor> GameObject& wheel(engine::World& world, std::string name, GameObject& body, float x) {
    // The picture is as wide as the collider, 2 * 0.5 = 1, so the wheel touches the road where it
    // seems to.
    GameObject& w = sprite(world, std::move(name), body.transform(), "Vehicles/wheel",
                           {2 * kWheelRadius, 2 * kWheelRadius}, 3);
    w.transform().setLocalPosition({x, kAxleY, 0});
    w.addComponent<engine::Rigidbody2D>().setMass(1);
    w.addComponent<engine::CircleCollider2D>().setRadius(kWheelRadius);
    w.addComponent<Sensor>();
    // The joint belongs to the body and is anchored where the wheel was placed, so the wheel
    // starts at rest on its axle. Joints pile up on the body in the order wheel() is called.
    auto& axle = body.addComponent<engine::WheelJoint2D>();
    axle.setAnchor({x, kAxleY});
    axle.setConnectedBody(w.getComponent<engine::Rigidbody2D>());
    return w;
}

void variant(engine::World& world, const LevelWiring& wiring, GameObject& vehicle, int n, int stage) {
    GameObject& body = sprite(world, "Variant" + std::to_string(stage), vehicle.transform(),
                              "Vehicles/vehicle" + std::to_string(n), {3.4f, 1.7f}, 2);
    // Stages count from 1 and the shades from 0, so stage 1 takes index 0.
    body.getComponent<engine::SpriteRenderer>()->setColor(kStageTint[static_cast<size_t>(stage - 1)]);
    body.setTag("Player");
    body.transform().setLocalPosition({kStart.x, kStart.y, 0});
    auto& rigid = body.addComponent<engine::Rigidbody2D>();
    rigid.setMass(kBodyMass);
    rigid.setLinearDamping(0.5f);
    // A grip equal to kLooseGrip still counts as loose; the low centre is for values strictly
    // above it.
    const bool firm = DefaultVehicleValues::getValueForVehicleLevel(n, stage)[1] > kLooseGrip;
    rigid.setCenterOfMass(firm ? kFirmCentreOfMass : kLooseCentreOfMass);
    rigid.setAngularDamping(kRockDamping);
    body.addComponent<engine::BoxCollider2D>().setSize(kBodySize);
    auto& roof = body.addComponent<engine::BoxCollider2D>();
    roof.setSize(kRoofSize);
    roof.setOffset(kRoofAt);
    // As a trigger the roof reports what it overlaps without pushing back.
    roof.setIsTrigger(true);

    // The rear wheel must be made first, because the motor below takes the body's first joint as
    // the one it drives. Swapping these two lines would give it the front axle.
    GameObject& rear = wheel<dirtThrowLogic>(world, "RearWheel", body, -kAxleX);
    GameObject& front = wheel<dirtThrowLogicR>(world, "FrontWheel", body, kAxleX);

    auto& drive = body.addComponent<Player_Wheel_Motor_V2>();
    drive.wheelJoint = body.getComponents<engine::WheelJoint2D>().front();
    drive.leftWheel = &rear;
    drive.rightWheel = &front;
    drive.cameraRef = wiring.camera;
    drive.vehicleValues = wiring.values;
    drive.fuelGauge = wiring.fuelGauge;
    drive.coinsLogic = wiring.coins;
    drive.roadBar = wiring.roadBar;
    drive.roadMarker = wiring.roadMarker;
    drive.jumpUpForce = kJumpUpForce;
    drive.jumpSound = &platform::AudioSourceComponent::addTo(body, sfx::SlideSfx);
    drive.springSound = &platform::AudioSourceComponent::addTo(body, sfx::spring);
    body.addComponent<extraCarCollisionVehicle>();

    GameObject& rider = world.createObject("Rider", &body.transform());
    rider.transform().setLocalPosition({kRiderAt.x, kRiderAt.y, 0});
    auto& seat = rider.addComponent<setDogWalkOnStart>();
    seat.dog1 = &sprite(world, "zeviWalkSeqA_NOFF", rider.transform(), "Vehicles/riderCollie", kPetSize, 4);
    seat.dog2 = &sprite(world, "bramzoWalkSeq_NOFF", rider.transform(), "Vehicles/riderShiba", kPetSize, 4);
    seat.dog1->setActive(false);
    seat.dog2->setActive(false);
    // The rider has no rigidbody of its own, so this box is part of the vehicle's body and, unlike
    // the roof, is solid.
    rider.addComponent<engine::BoxCollider2D>().setSize(kRiderSize);
    auto& sensor = rider.addComponent<dogReactionColider>();
    sensor.coinSound = &platform::AudioSourceComponent::addTo(rider, sfx::coinPickUp);
    sensor.hitSound = &platform::AudioSourceComponent::addTo(rider, sfx::hitCar);
    sensor.woodSound = &platform::AudioSourceComponent::addTo(rider, sfx::crash);
    sensor.fuelSound = &platform::AudioSourceComponent::addTo(rider, sfx::fuelPickUp);
    sensor.fliesSound = &platform::AudioSourceComponent::addTo(rider, sfx::fliesBuzz);
    sensor.cropSound = &platform::AudioSourceComponent::addTo(rider, sfx::cropCrunch);
    sensor.cloudSound = &platform::AudioSourceComponent::addTo(rider, sfx::thunder);
    // Switched off last, when the wheels, motor and rider are in place; the parent vehicle is
    // switched off separately.
    body.setActive(false);
}
} // namespace

void buildVehicles(engine::World& world, LevelWiring& wiring) {
    for (int n = 1; n <= kVehicles; ++n) {
        GameObject& vehicle = world.createObject("Vehicle" + std::to_string(n));
        for (int stage = 1; stage <= kVariants; ++stage)
            variant(world, wiring, vehicle, n, stage);
        vehicle.setActive(false);
        // Vehicle numbers count from 1 and the slots from 0, so Vehicle5 lands in slot 4.
        wiring.vehicles[static_cast<size_t>(n - 1)] = &vehicle;
    }
}

} // namespace paw::scenes::vehicle
