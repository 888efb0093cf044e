/*
 * Builds the actors, effects and sounds of the level's opening movie under the director's own
 * object and hands the director pointers to what it has to work. The skate and the cat's vehicle
 * are physics bodies with jointed wheels, while the effects and the music are complete objects
 * left switched off. Nothing is played from here: the director holds the parts and decides when
 * they act. A second call for the same director would add a second set and redirect its pointers
 * to it.
 */
#include "scenes/vehicle/LevelIntro.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/vehicle/DirectorMovieLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/vehicle/CourseParts.hpp"
#include "scenes/vehicle/IntroAnimations.hpp"

#include <array>
#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::World;

constexpr float kSkateWheelRadius = 0.2f;
constexpr Vector2 kSkateAt{kMovieSkateX, 0.5f}, kSkateSize{1.6f, 0.25f};
constexpr float kSkateAxleX = 0.55f, kSkateAxleY = -0.3f;
constexpr std::array<Vector2, 3> kGearsAt{{{-0.4f, 0.2f}, {0, 0.25f}, {0.4f, 0.2f}}};
constexpr float kGearRadius = 0.14f;
constexpr Vector2 kPetAt{0, 0.65f}, kPetSize{1, 1};
constexpr float kCatWheelRadius = 0.4f;
// The same balance as on the skate: 0.95 - 0.55 puts the wheel centres at 0.4, one radius above y
// 0. Change height, axle and radius together.
constexpr Vector2 kCatVehicleAt{kCatStartX, 0.95f}, kCatBodySize{2.4f, 0.6f}, kCatLookSize{2.8f, 1.4f};
constexpr float kCatAxleX = 0.8f, kCatAxleY = -0.55f;
constexpr Vector2 kCatAt{0, 0.7f}, kCatSize{0.9f, 0.9f};
// This is the x where the camera's pan ends, -11, so the storm hangs over the middle of that view.
constexpr Vector2 kStormAt{kMovieSkateX + 3, 6}, kStormCloudSize{6, 2.4f};
constexpr Vector2 kButterfliesAt{kMovieSkateX + 2, 2}, kButterflySize{0.5f, 0.5f};
constexpr engine::Color kRainColor{0.55f, 0.65f, 0.85f, 0.9f}, kButterflyColor{1, 0.6f, 0.85f, 1},
    kFireColor{1, 0.55f, 0.1f, 1};

// The place is in the parent's space, so a part given {} sits on its parent's origin and moves
// with it.
GameObject& sprite(World& world, std::string name, engine::Transform& parent, std::string picture,
                   Vector2 size, Vector2 at) {
    GameObject& o = withSprite(world.createObject(std::move(name), &parent), std::move(picture), size);
    o.transform().setLocalPosition({at.x, at.y, 0});
    return o;
}

// Makes a wheel as a child of the frame and joins the two. The joint component lives on the frame,
// while the wheel's body is the connected one. The joint comes back through the reference, which
// is overwritten at each call, and the wheel's body is the return value.
engine::Rigidbody2D& wheelOn(World& world, GameObject& frame, std::string name, Vector2 at, float radius,
                             engine::WheelJoint2D*& joint) {
    GameObject& w =
        sprite(world, std::move(name), frame.transform(), "Vehicles/wheel", {2 * radius, 2 * radius}, at);
    auto& rigid = body(w, 0.5f);
    w.addComponent<engine::CircleCollider2D>().setRadius(radius);
    joint = &frame.addComponent<engine::WheelJoint2D>();
    // The anchor is the same frame-space point at which the wheel was placed, so the joint has no
    // gap to pull shut at the start.
    joint->setAnchor(at);
    joint->setConnectedBody(&rigid);
    return rigid;
}

// Takes the settings by value, so forcing play on awake leaves the caller's copy alone. Because of
// it, no effect here needs a separate call to start.
ParticleSystem& effect(GameObject& o, ParticleSystem::Settings settings) {
    settings.playOnAwake = true;
    return o.addComponent<ParticleSystem>(settings);
}

// The pet's skate: its body slides on the road, the wheels turn on their axles, the gears are held
// fast until it explodes.
void skate(World& world, GameObject& set, DirectorMovieLogic& director) {
    GameObject& board =
        sprite(world, "MovieSkate", set.transform(), "Vehicles/vehicle1", {1.8f, 0.9f}, kSkateAt);
    auto& rigid = body(board, 2);
    // The board may move but not tip, so it stays level whatever its wheels do.
    rigid.setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    box(board, kSkateSize, false);
    director.skate.body = &rigid;
    director.skate.bodySlider = &board.addComponent<engine::SliderJoint2D>();
    engine::WheelJoint2D* joint = nullptr;
    director.skate.leftWheel =
        &wheelOn(world, board, "SkateWheelL", {-kSkateAxleX, kSkateAxleY}, kSkateWheelRadius, joint);
    // Stored before the second wheel is made, since that call points the variable at the right
    // wheel's joint. The director gets the left joint only.
    director.skate.wheelJoint = joint;
    director.skate.rightWheel =
        &wheelOn(world, board, "SkateWheelR", {kSkateAxleX, kSkateAxleY}, kSkateWheelRadius, joint);
    sprite(world, "MoviePet", board.transform(), "Vehicles/rider", kPetSize, kPetAt);

    GameObject& gears = world.createObject("SkateGears", &board.transform());
    // One animator on the shared parent serves the three gears, so the director has a single
    // component to address.
    director.skate.gearsAnim = &gears.addComponent<engine::Animator>(gearsTurning());
    // The director's gears array needs a place for each entry of kGearsAt; adding a fourth
    // position here means enlarging that array too.
    for (size_t i = 0; i < kGearsAt.size(); ++i) {
        GameObject& gear = sprite(world, "Gear" + std::to_string(i + 1), gears.transform(), "Vehicles/gear",
                                  {2 * kGearRadius, 2 * kGearRadius}, kGearsAt[i]);
        body(gear, 0.2f);
        auto& round = gear.addComponent<engine::CircleCollider2D>();
        round.setRadius(kGearRadius);
        // While the joint holds the gear to the board its collider stays off, so the gear meets
        // nothing on the way.
        round.setEnabled(false);
        gear.addComponent<engine::FixedJoint2D>().setConnectedBody(&rigid);
        director.skate.gears[i] = &gear;
    }
}

// The neighbour's cat in its vehicle, driven by the first axle's motor.
void catVehicle(World& world, GameObject& set, DirectorMovieLogic& director) {
    GameObject& car = placed(world, "CatVehicle", "Untagged", kCatVehicleAt, &set);
    body(car, 8);
    box(car, kCatBodySize, false);
    engine::WheelJoint2D* joint = nullptr;
    // The right wheel comes first because its joint gets the motor and goes to the director. The
    // second call reuses the variable, and the left wheel rolls without a motor.
    wheelOn(world, car, "CatWheelR", {kCatAxleX, kCatAxleY}, kCatWheelRadius, joint);
    joint->setUseMotor(true);
    director.wheelJoint = joint;
    wheelOn(world, car, "CatWheelL", {-kCatAxleX, kCatAxleY}, kCatWheelRadius, joint);
    // The picture is a child of its own so that the honk's swelling scales the look and the cat on
    // it, but not the car's collider or its wheels.
    GameObject& look =
        sprite(world, "CatVehicleLook", car.transform(), "Vehicles/catVehicle", kCatLookSize, {});
    director.catVehicleAnim = &look.addComponent<engine::Animator>(catVehicleHonk());
    GameObject& cat = sprite(world, "Cat", look.transform(), "Vehicles/cat", kCatSize, kCatAt);
    // The animator is off at first, which leaves the cat at its seat on the vehicle; "away" can
    // play only once it has been enabled.
    cat.addComponent<engine::Animator>(catAway()).setEnabled(false);
    director.cat = &cat;
}

// Each effect is filled in completely before it is switched off, so the director has only to
// activate the object it was given.
void effects(World& world, GameObject& set, DirectorMovieLogic& director) {
    GameObject& storm = placed(world, "StormFx", "Untagged", kStormAt, &set);
    sprite(world, "StormClouds", storm.transform(), "Course/stormCloud", kStormCloudSize, {});
    ParticleSystem::Settings rain;
    rain.startLifetime = 1.5f;
    rain.startSpeed = 2;
    rain.startSize = 0.08f;
    rain.startColor = kRainColor;
    // At 80 drops a second living 1.5 seconds each, about 120 are in the air at once.
    rain.rateOverTime = 80;
    rain.gravityModifier = 0.8f;
    effect(storm, rain);
    storm.setActive(false);
    director.stormFx = &storm;

    GameObject& butterflies = placed(world, "Butterflies", "Untagged", kButterfliesAt, &set);
    sprite(world, "Butterfly", butterflies.transform(), "Course/butterfly", kButterflySize, {0.6f, 0.4f});
    ParticleSystem::Settings flutter;
    flutter.startLifetime = 4;
    flutter.startSpeed = 0.4f;
    flutter.startSize = 0.12f;
    flutter.startColor = kButterflyColor;
    flutter.rateOverTime = 3;
    effect(butterflies, flutter);
    butterflies.setActive(false);
    director.butterflies = &butterflies;

    // Hangs on the set and not on the board, so the blast does not ride along with the skate; it
    // is built at the skate's starting place.
    GameObject& explosion = placed(world, "ExplosionFx", "Untagged", kSkateAt, &set);
    sprite(world, "Blast", explosion.transform(), "Vehicles/explosion", {2, 2}, {});
    ParticleSystem::Settings blast;
    blast.looping = false;
    blast.duration = 1;
    blast.startLifetime = 1;
    blast.startSpeed = 6;
    blast.startSize = 0.2f;
    blast.startColor = kFireColor;
    // No steady stream: the 60 sparks leave in a single burst, and without looping the effect runs
    // once.
    blast.rateOverTime = 0;
    blast.burstCount = 60;
    effect(explosion, blast);
    explosion.setActive(false);
    director.explosionFx = &explosion;

    // The music has its own object, unlike the other sounds, so that activating the object is
    // enough to start it.
    GameObject& music = world.createObject("MovieMusic", &set.transform());
    platform::AudioSourceComponent::addTo(music, music::movieIntroMonoMix, true).playOnAwake = true;
    music.setActive(false);
    director.music = &music;
}

// Each sound has its own source on the set's object, so one can start without cutting off another.
// The director plays them through these pointers.
void sounds(GameObject& set, DirectorMovieLogic& director) {
    using platform::AudioSourceComponent;
    auto& s = director.sounds;
    s.windChimes = &AudioSourceComponent::addTo(set, sfx::movieWind);
    s.electricity = &AudioSourceComponent::addTo(set, sfx::thunder);
    s.woof = &AudioSourceComponent::addTo(set, kWoofClip);
    s.catMoveIn = &AudioSourceComponent::addTo(set, music::carintro);
    s.brake = &AudioSourceComponent::addTo(set, sfx::SlideSfx);
    s.revEngine = &AudioSourceComponent::addTo(set, sfx::CARS_threeStart);
    s.moveOut = &AudioSourceComponent::addTo(set, sfx::CARS_threeEnd);
    s.ohNoMusic = &AudioSourceComponent::addTo(set, sfx::movieShocker);
    s.explosion = &AudioSourceComponent::addTo(set, sfx::crash);
}
} // namespace

// The director's object becomes the parent of the set, so moving or switching off that object
// takes the actors and effects with it.
void buildMovieSet(World& world, DirectorMovieLogic& director) {
    GameObject& set = director.gameObject();
    sounds(set, director);
    skate(world, set, director);
    catVehicle(world, set, director);
    effects(world, set, director);
}

} // namespace paw::scenes::vehicle
