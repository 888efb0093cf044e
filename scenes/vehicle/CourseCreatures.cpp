/*
 * Turns one creature or obstacle of a course into game objects. buildCreature picks the recipe by
 * piece: short ones are written in its switch, longer ones have a function of their own. A recipe
 * mostly places a sprite, gives it colliders and a body, then adds the script that runs it and
 * fills in the script's settings. Where a creature waits for the vehicle, a separate zone ahead of
 * it holds a pointer to what it has to wake or switch.
 */
#include "scenes/vehicle/CourseCreatures.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/vehicle/course/CloudColided.hpp"
#include "game/vehicle/course/DisableBanditCoon.hpp"
#include "game/vehicle/course/GhostTriggers.hpp"
#include "game/vehicle/course/KookooLogic.hpp"
#include "game/vehicle/course/RockMove.hpp"
#include "game/vehicle/course/TrapOneLogic.hpp"
#include "game/vehicle/course/badgerLogic.hpp"
#include "game/vehicle/course/bouncyBallLogic.hpp"
#include "game/vehicle/course/disableChick.hpp"
#include "game/vehicle/course/disableCocoo.hpp"
#include "game/vehicle/course/megaRockL.hpp"
#include "game/vehicle/course/ramScript.hpp"
#include "game/vehicle/course/rockStatic.hpp"
#include "game/vehicle/course/starLogic.hpp"
#include "game/vehicle/course/woodyScript.hpp"
#include "scenes/vehicle/CourseParts.hpp"

#include <memory>
#include <vector>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kCreatureSize{0.8f, 0.8f};
constexpr float kCreatureMass = 0.5f;
// Armed zones stand this far before their creature.
constexpr float kZoneAhead = 4;
constexpr float kRaccoonTakes = -5; // fuel seconds
constexpr float kRaccoonSpeed = 1.5f;
constexpr float kBallWeight = 0.3f, kBallBounce = 1;
constexpr float kRamForce = 2;
constexpr float kRockTorque = 2;
// The box is much taller than the 1.2 high cloud picture: a cloud set 3 above the ground reaches
// down to the ground with its lower half, so a vehicle passing below meets it.
constexpr Vector2 kCloudSize{2, 6};
constexpr Vector2 kRockReach{1, 3};

std::vector<Vector2> square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

// The effect is a child of the object it belongs to, so it moves with it, and it stays off until
// the script holding its pointer shows it.
GameObject& effect(engine::World& world, std::string name, GameObject& on, std::string picture) {
    GameObject& fx = withSprite(placed(world, std::move(name), "Untagged", on.transform().position().xy(), &on),
                                std::move(picture), kCreatureSize);
    fx.setActive(false);
    return fx;
}

// A creature lives in a parent of its own, which it switches off when it has gone.
GameObject& creature(engine::World& world, std::string name, Vector2 at, std::string picture) {
    // The parent's name is put together before the name is moved into the creature; swapping these
    // two lines would leave it built from a moved-from string.
    GameObject& home = placed(world, name + "Place", "Untagged", at);
    GameObject& c = withSprite(placed(world, std::move(name), "Untagged", at, &home), std::move(picture), kCreatureSize);
    // With rotation frozen the creature can be pushed along but not tipped over. Colliders are
    // left to the caller, as their shapes differ.
    body(c, kCreatureMass).setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    return c;
}

void chicken(engine::World& world, Vector2 at) {
    GameObject& c = creature(world, "Chicken", at, "Course/chicken");
    c.addComponent<engine::PolygonCollider2D>().setPoints(square(0.3f));
    auto& logic = c.addComponent<chickLogic>();
    logic.leftL = &box(c, {0.2f, 0.6f}, false);
    logic.rightL = &box(c, {0.2f, 0.6f}, false);
    logic.featherFx = &effect(world, "Feathers", c, "Course/feathers");
    // The zone is not a child of the chicken, so it stays put when the chicken moves. For a
    // chicken at x = 50 it stands at 46.
    zone(world, "ChickenZone", {at.x - kZoneAhead, at.y}).addComponent<disableChick>().scriptCall = &logic;
}

void raccoon(engine::World& world, Vector2 at) {
    GameObject& c = creature(world, "Raccoon", at, "Course/raccoon");
    box(c, {0.7f, 0.6f}, false);
    auto& logic = c.addComponent<racoonSteel>();
    logic.removThisMuchGas = kRaccoonTakes;
    logic.forceAddMoveCoon = kRaccoonSpeed;
    logic.CoonFx = &effect(world, "RaccoonDust", c, "Course/dust");
    // Grab hangs under Hands and Hands under the raccoon, so switching Hands off through
    // racoonObject takes the grab box with it.
    GameObject& hands = placed(world, "Hands", "Untagged", at, &c);
    box(placed(world, "Grab", "coon", at, &hands), kCreatureSize, true);
    logic.racoonObject = &hands;
    // Twice the usual lead: a raccoon at x = 122 is armed from 114.
    zone(world, "RaccoonZone", {at.x - 2 * kZoneAhead, at.y}).addComponent<DisableBanditCoon>().scriptCall = &logic;
}

// Knocked away, flies fade and are gone: left in the road as a solid block, the vehicle would push
// them on and wedge them against the next climb.
std::shared_ptr<const engine::AnimatorController> fadingAway() {
    // Built on the first call and shared from then on, so several swarms use one read-only
    // controller.
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        // The flies loop in buzz. No transition leads out of it, so fadeOut has to be started by
        // name; it takes alpha from 1 to 0 over its length of 1 and then switches the object off.
        b.state("buzz", engine::AnimationClip("buzz", 1, true))
            .state("fadeOut", engine::AnimationClip("fadeOut", 1).alpha({{0, 1}, {1, 0}}).activeAt(1, false));
        return b.build();
    }();
    return controller;
}

void cuckoo(engine::World& world, Vector2 at) {
    // The branch stands half a unit above the bird and is not its parent, so switching it off
    // through DisableThis leaves the bird alone.
    GameObject& branch = withSprite(placed(world, "Branch", "Untagged", {at.x, at.y + 0.5f}), "Course/branch", {2, 0.5f});
    GameObject& bird = withSprite(placed(world, "Cuckoo", "SPIRAL", at), "Course/cuckoo", kCreatureSize);
    box(bird, {2, 0.3f}, true);
    bird.addComponent<KookooLogic>();
    auto& clear = zone(world, "CuckooZone", {at.x - kZoneAhead, at.y}).addComponent<disableCocoo>();
    clear.DisableThis = &branch;
    clear.animaly = &bird;
}

void ramTrap(engine::World& world, Vector2 at) {
    GameObject& trap = zone(world, "RamTrap", at);
    auto& logic = trap.addComponent<TrapOneLogic>();
    // Must match the loop below, which fills trap[0] and trap[1].
    logic.numberOfRams = 2;
    logic.delay1 = 1;
    logic.delay2 = 2;
    logic.delay3 = 3;
    logic.force = kRamForce;
    for (size_t i = 0; i < 2; ++i) {
        // The rams wait beyond the zone, 2 and 3.5 units on: a trap at x = 138 has them at 140 and
        // 141.5.
        GameObject& ram = withSprite(placed(world, "TrapRam", "Untagged", {at.x + 2 + 1.5f * static_cast<float>(i), at.y}),
                                     "Course/ram", kCreatureSize);
        box(ram, {0.6f, 0.6f}, false);
        logic.trap[i] = &body(ram, kCreatureMass);
        ram.addComponent<ramScript>();
    }
}

void rock(engine::World& world, Vector2 at, bool rolling) {
    // Both kinds share the sprite, the half-unit square shape, the reach box and the dust. The
    // flag decides the rest: a rolling rock gets a body and RockMove with its torque, a still one
    // gets rockStatic and no body.
    GameObject& r = withSprite(placed(world, rolling ? "RollingRock" : "Rock", "Untagged", at), "Course/rock",
                               kCreatureSize);
    r.addComponent<engine::PolygonCollider2D>().setPoints(square(0.25f));
    // Tall enough that the vehicle's body, not only a wheel, meets it.
    box(r, kRockReach, true);
    GameObject& dust = effect(world, "RockDust", r, "Course/dust");
    if (rolling) {
        body(r, 1);
        auto& move = r.addComponent<RockMove>();
        move.RockFx = &dust;
        move.rockTorque = kRockTorque;
    } else {
        r.addComponent<rockStatic>().RockFx = &dust;
    }
}

void ghost(engine::World& world, Vector2 at) {
    GameObject& g = withSprite(placed(world, "Ghost", "Untagged", at), "Course/ghost", kCreatureSize);
    box(g, kCreatureSize, true);
    auto& drift = body(g, 1);
    // A kinematic body is not pulled down by gravity or pushed by hits, so the ghost keeps its
    // height and drifts left at one unit a second, towards the oncoming vehicle.
    drift.setBodyType(engine::RigidbodyType2D::Kinematic);
    drift.setVelocity({-1, 0});
    GameObject& balls = withSprite(placed(world, "GhostBalls", "Untagged", {at.x, at.y - 1}, &g), "Course/ghostBalls",
                                   kCreatureSize);
    g.addComponent<GhostTriggers>().balls = &balls;
    // The drop zone is not parented to the ghost, so it stays where it is while the ghost drifts
    // over: from x = 114 the ghost reaches the zone's centre at 111 after three seconds.
    box(placed(world, "DropZone", "DropBalls", {at.x - 3, at.y}), kCreatureSize, true);
}

void megaRock(engine::World& world, Vector2 at) {
    // Rocks and dust are made now and kept off; the zone's script gets pointers to both. They lie
    // 6 units past the zone, so one at x = 190 has its rocks at 196.
    GameObject& fall = withSprite(placed(world, "FallenRocks", "Untagged", {at.x + 6, at.y + 4}), "Course/rockFall", {3, 3});
    fall.setActive(false);
    GameObject& dust = withSprite(placed(world, "RockFallDust", "Untagged", {at.x + 6, at.y + 2}), "Course/dust", {3, 3});
    dust.setActive(false);
    auto& trigger = zone(world, "MegaRockZone", at).addComponent<megaRockL>();
    trigger.enableThis = &fall;
    trigger.enableDisableListener = &dust;
}
} // namespace

// The result tells the caller whether the piece was handled here. A new creature needs a case in
// this switch, or it ends in the default and nothing is built.
bool buildCreature(engine::World& world, Piece piece, Vector2 at) {
    switch (piece) {
    case Piece::Chicken: chicken(world, at); return true;
    case Piece::Raccoon: raccoon(world, at); return true;
    case Piece::Badger: {
        // The badger has no zone: nothing here arms it from a distance.
        GameObject& b = creature(world, "Badger", at, "Course/badger");
        box(b, {0.7f, 0.5f}, false);
        b.addComponent<badgerLogic>();
        return true;
    }
    case Piece::Cuckoo: cuckoo(world, at); return true;
    case Piece::Ball: {
        GameObject& ball = withSprite(placed(world, "Ball", "Balls", at), "Course/ball", {0.6f, 0.6f});
        ball.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
        auto& logic = ball.addComponent<bouncyBallLogic>();
        logic.rbd = &body(ball, kBallWeight);
        // The script gets the same weight as the body, so the two have to be changed together; the
        // shared constant sees to that.
        logic.ballWeight = kBallWeight;
        logic.jumpForce = kBallBounce;
        return true;
    }
    case Piece::RainCloud: {
        GameObject& cloud = withSprite(placed(world, "RainCloud", "Clouds", at), "Course/cloud", {2, 1.2f});
        box(cloud, kCloudSize, true);
        cloud.addComponent<CloudColided>();
        // The rain hangs a unit below its cloud as a child and starts off, while the cloud itself
        // is visible from the start.
        withSprite(placed(world, "Rain", "Untagged", {at.x, at.y - 1}, &cloud), "Course/rain", {1.5f, 1.5f}).setActive(false);
        return true;
    }
    case Piece::Ghost: ghost(world, at); return true;
    case Piece::Log: {
        GameObject& log = withSprite(placed(world, "Log", "Untagged", at), "Course/log", {0.8f, 0.8f});
        log.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
        // Freezing position as well as rotation holds the log in the air against gravity until the
        // constraints are changed.
        body(log, kCreatureMass).setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        log.addComponent<woodyScript>();
        return true;
    }
    case Piece::RamTrap: ramTrap(world, at); return true;
    case Piece::RollingRock: rock(world, at, true); return true;
    case Piece::StaticRock: rock(world, at, false); return true;
    case Piece::MegaRock: megaRock(world, at); return true;
    case Piece::Star: {
        GameObject& star = withSprite(placed(world, "Star", "Untagged", at), "Course/star", {0.7f, 0.7f});
        box(star, {0.5f, 0.5f}, false);
        // Held in place like the log: the star has a body, but does not fall while it is frozen.
        body(star, kCreatureMass).setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        star.addComponent<starLogic>();
        return true;
    }
    case Piece::Flies: {
        GameObject& flies = withSprite(placed(world, "Flies", "interactable", at), "Course/flies", kCreatureSize);
        box(flies, kCreatureSize, true);
        // Kinematic, so the swarm hovers where it was placed although it has a body.
        body(flies, kCreatureMass).setBodyType(engine::RigidbodyType2D::Kinematic);
        flies.addComponent<engine::Animator>(fadingAway());
        return true;
    }
    // The crop gets no script, so its tag and box are all that other code has to recognise it by.
    case Piece::Crop: box(withSprite(placed(world, "Crop", "crop", at), "Course/crop", kCreatureSize), kCreatureSize, true);
        return true;
    default: return false;
    }
}

} // namespace paw::scenes::vehicle
