/*
 * Holds the functions that make what falls in the arena and what it leaves behind, and hands them
 * to the round and the player. Nothing is created when buildFalling runs: the objects come into
 * being when the functions are called. Falling things start from faller and short-lived ones from
 * passing, and some add logic of their own on top. wiring.player must be set, so buildCreature
 * comes first.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/arena/RockMoveFab.hpp"
#include "game/arena/RockMoveFabSmall.hpp"
#include "game/arena/coinFabLogic.hpp"
#include "game/arena/coinRadarPlayerFab.hpp"
#include "game/arena/explodeFab.hpp"
#include "game/arena/spinLogicQuibbo.hpp"
#include "scenes/arena/QuibboParts.hpp"

namespace paw::scenes::arena {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::World;

constexpr engine::Vector2 kUnit{1, 1};
// What an eaten creature, a picked coin and a broken rock leave behind goes by itself.
constexpr float kPieceLifetime = 2.5f, kSparkleLifetime = 0.6f, kRockEffectLifetime = 0.8f;
constexpr float kPieceRadius = 0.3f;
// A normal rock's push, and the mega rock's spin gain (degrees a second, each second) and limit.
constexpr float kRockTorque = 1;
// From rest the spin reaches its limit after 540 / 90 = 6 seconds.
constexpr float kMegaRockTorque = 90, kMegaRockMaxSpin = 540;
constexpr bool kMegaRockBreaksOnContact = false;
constexpr engine::Vector2 kPlugSize{0.6f, 0.6f};

// A body that falls with a round collider the size of its picture.
GameObject& faller(World& world, std::string name, Transform* parent, std::string picture, std::string tag) {
    GameObject& o = sprite(world, std::move(name), parent, std::move(picture), kUnit);
    o.setTag(std::move(tag));
    o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::CircleCollider2D>().setRadius(kUnit.x / 2);
    return o;
}

// The removal is booked at creation, so nobody has to track the object. It has no parent, so
// removing the coin or rock it came from does not take it along.
GameObject& passing(World& world, std::string name, std::string picture, float lifetime) {
    GameObject& o = sprite(world, std::move(name), nullptr, std::move(picture), kUnit);
    world.destroy(o, lifetime);
    return o;
}

// The parent argument is there to fit the shared signature and is not used.
GameObject& coinSparkle(World& world, Transform*) {
    return passing(world, "CoinSparkle", "arena/sparkle", kSparkleLifetime);
}

GameObject& rockEffect(World& world, Transform*) {
    return passing(world, "RockEffect", "arena/rockDust", kRockEffectLifetime);
}

GameObject& food(World& world, Transform* parent) {
    return faller(world, "Food", parent, "Items/Apple", "foodDrop");
}

GameObject& rock(World& world, Transform* parent) {
    GameObject& o = faller(world, "Rock", parent, "arena/rock", "Rock");
    o.addComponent<spinLogicQuibbo>();
    auto& logic = o.addComponent<RockMoveFabSmall>();
    // The body is the one faller has just added.
    logic.rigidy = o.getComponent<engine::Rigidbody2D>();
    logic.RockFx = rockEffect;
    logic.rockTorque = kRockTorque;
    return o;
}

// The plug stands apart from its rock, which only moves it along.
GameObject& megaRock(World& world, Transform* parent) {
    GameObject& o = faller(world, "RockMega", parent, "arena/megaRock", "Gas");
    auto& body = *o.getComponent<engine::Rigidbody2D>();
    // Continuous detection keeps a fast rock from passing through a thin collider between two
    // physics steps.
    body.setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    GameObject& plug = world.createObject("RockPlug");
    plug.setTag("Gas");
    auto& plugCollider = plug.addComponent<engine::BoxCollider2D>();
    plugCollider.setSize(kPlugSize);
    auto& logic = o.addComponent<RockMoveFab>();
    // With both transforms at hand the logic can move the plug after the rock, which no parent
    // link does for it.
    logic.plugTransform = &plug.transform();
    logic.thisTransform = &o.transform();
    logic.rigidy = &body;
    logic.thisOne = o.getComponent<engine::CircleCollider2D>();
    logic.plugOne = &plugCollider;
    logic.RockFx = rockEffect;
    logic.rockTorque = kMegaRockTorque;
    logic.maxVelocity = kMegaRockMaxSpin;
    logic.breakOnPlayerContact = kMegaRockBreaksOnContact;
    return o;
}

GameObject& coin(World& world, Transform* parent, bool xp) {
    // Coins and orbs share the tag "coins"; isXp below, not the tag, tells them apart.
    GameObject& o = faller(world, xp ? "XpOrb" : "Coin", parent, xp ? "arena/xpOrb" : "Items/coin2", "coins");
    o.addComponent<coinRadarPlayerFab>();
    auto& logic = o.addComponent<coinFabLogic>();
    logic.CoinFX = coinSparkle;
    logic.isXp = xp;
    return o;
}

GameObject& explosionPiece(World& world, Transform*) {
    GameObject& o = passing(world, "ExplosionPiece", "arena/piece", kPieceLifetime);
    o.addComponent<engine::Rigidbody2D>();
    // At 0.3 the collider is smaller than the picture's half width of 0.5, so pieces can overlap a
    // little before they touch.
    o.addComponent<engine::CircleCollider2D>().setRadius(kPieceRadius);
    return o;
}

GameObject& explosion(World& world, Transform* parent) {
    GameObject& o = world.createObject("Explosion", parent);
    auto& logic = o.addComponent<explodeFab>();
    logic.explodeObjectMake = explosionPiece;
    // The tint the pieces take; the look itself stays hidden.
    GameObject& look = sprite(world, "ExplosionLook", &o.transform(), "arena/piece", kUnit);
    // An inactive object still keeps its components, so the renderer can be looked up on the next
    // line and its colour read while nothing is drawn.
    look.setActive(false);
    logic.spriteRender = look.getComponent<engine::SpriteRenderer>();
    return o;
}
} // namespace

void buildFalling(ArenaWiring& wiring) {
    GameLogicMultiplayer& round = *wiring.round;
    round.FoodFab = food;
    round.rocksNormalFab = rock;
    round.rockMegaFab = megaRock;
    // coin takes a third argument, so a small function without captures fixes it and leaves the
    // two the round passes.
    round.CoinFab = [](World& w, Transform* p) -> GameObject& { return coin(w, p, false); };
    round.XpFab = [](World& w, Transform* p) -> GameObject& { return coin(w, p, true); };
    wiring.player->explosionFab = explosion;
}

} // namespace paw::scenes::arena
