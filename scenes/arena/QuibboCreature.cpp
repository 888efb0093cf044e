/*
 * Creates the user's ball with its physics, sounds, face and PlayerActual, then the crown and
 * boost objects that are kept out of sight. The creature takes its camera and menu from the wiring
 * and gives its player back through wiring.player, which buildControls and buildFalling read, so
 * it is built after buildMenu and before those two. The round gets the creature and a function
 * that makes parachutes; none is made here.
 */
#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/arena/autoPlayerQuibbo.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "game/arena/parachuteLogicS.hpp"
#include "game/arena/stateGet.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/arena/QuibboParts.hpp"

namespace paw::scenes::arena {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::World;

constexpr engine::Vector2 kBall{1, 1};
constexpr engine::Vector2 kParachuteSize{1.6f, 1.2f};
constexpr float kParachuteDrag = 2.5f;
constexpr float kParachuteSway = 20;
// Kept out of sight: what the game copies from when nobody wears the crown yet.
constexpr engine::Vector3 kOutOfSight{0, -100, 0};

GameObject& crownLook(World& world, Transform* parent) {
    return sprite(world, "CrownLook", parent, "arena/crown", {1, 0.7f});
}

GameObject& shieldLook(World& world, Transform* parent) {
    return sprite(world, "ShieldLook", parent, "arena/shield", {2.4f, 2.6f});
}

// Passed to the round as a function, so every call makes a separate parachute with its own body,
// box and joint.
GameObject& parachute(World& world, Transform* parent) {
    GameObject& chute = sprite(world, "Parachute", parent, "arena/parachute", kParachuteSize);
    chute.setTag("Finish");
    auto& body = chute.addComponent<engine::Rigidbody2D>();
    body.setLinearDamping(kParachuteDrag);
    // Made at the origin, on the floor's trigger: it takes part once it holds its creature.
    body.setSimulated(false);
    // Upright while it sways: the ball hangs straight below it.
    body.setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    chute.addComponent<engine::BoxCollider2D>().setSize(kParachuteSize);
    auto& joint = chute.addComponent<engine::FixedJoint2D>();
    // There is no creature to hold yet, so the joint starts off, like the body's simulation above.
    joint.setEnabled(false);
    auto& logic = chute.addComponent<parachuteLogicS>();
    logic.forceMultiplyer = kParachuteSway;
    // Joint and body are components of this same object, so the pointers last as long as the
    // parachute.
    logic.joint = &joint;
    logic.rigidy = &body;
    return chute;
}
} // namespace

void buildCreature(World& world, ArenaWiring& wiring) {
    GameObject& creature = world.createObject("PlayerBody");
    creature.setTag("Player");
    auto& body = creature.addComponent<engine::Rigidbody2D>();
    body.setMass(PlayerActual::creatureMass);
    // The radius is 1 / 2 = 0.5, so the collider matches the 1 by 1 body picture.
    creature.addComponent<engine::CircleCollider2D>().setRadius(kBall.x / 2);
    creature.addComponent<engine::Animator>().setController(
        triggersOnly({"reset", "jump", "ground", "open", "close", "eat", "non"}));
    creature.addComponent<stateGet>().isMainPlayer = true;
    Transform& t = creature.transform();
    sprite(world, "Body", &t, "genItems/Body1", kBall);
    // Mouth and eyes lie at z -0.01, off the body's own plane at 0.
    sprite(world, "Mouth", &t, "genItems/Mouth1", {0.6f, 0.3f}, {0, -0.15f, -0.01f});
    sprite(world, "Eyes", &t, "genItems/Eyes1", {0.6f, 0.3f}, {0, 0.18f, -0.01f});
    world.createObject("Flag", &t);
    world.createObject("Effects", &t);
    GameObject& nameHolder = world.createObject("NameHolder", &t);
    world.createObject("Name", &nameHolder.transform());
    GameObject& automatic = world.createObject("AutoPlayer", &t);
    // Switched off twice, component and object: both have to be turned on before the automatic
    // player runs.
    automatic.addComponent<autoPlayerQuibbo>().setEnabled(false);
    automatic.setActive(false);

    auto& player = creature.addComponent<PlayerActual>();
    player.cameraMain = wiring.camera;
    player.menu = wiring.menu;
    player.bodySource = &platform::AudioSourceComponent::addTo(creature, "crateHit");
    player.eatSource = &platform::AudioSourceComponent::addTo(creature, "eatMouth");
    player.mouthSource = &platform::AudioSourceComponent::addTo(creature, "openMouth", true);
    // These are the functions themselves, not finished objects: a shield or crown comes into being
    // when one is called.
    player.shieldFab = shieldLook;
    player.crownBackupFab = crownLook;
    wiring.player = &player;

    GameObject& crown = world.createObject("Crown");
    // The parent stays active and only the picture under it is hidden, so each can be moved or
    // shown on its own.
    crownLook(world, &crown.transform()).setActive(false);
    crown.transform().setPosition(kOutOfSight);
    GameObject& backup = world.createObject("CrownBackup");
    backup.transform().setPosition(kOutOfSight);
    GameObject& boosts = world.createObject("Boosts");
    boosts.transform().setPosition(kOutOfSight);
    shieldLook(world, &boosts.transform()).setActive(false);

    GameLogicMultiplayer& round = *wiring.round;
    round.playerBodyMain = &creature;
    round.playerActualS = &player;
    round.parachuteFab = parachute;
}

} // namespace paw::scenes::arena
