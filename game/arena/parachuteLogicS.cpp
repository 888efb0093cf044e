/*
 * Hangs a creature under a parachute, sways it down and lets go at the floor.
 * parachutePlayerStartSet places and joins the two; from then on a timer picks the side of each
 * push and fixedUpdate applies it. Touching the floor gives the user's creature its controls and
 * ends the parachute, while onEatenBeforeDrop parts the two in the air.
 */
#include "game/arena/parachuteLogicS.hpp"

#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/MultiplayerLogic.hpp"
#include "game/arena/PlayerActual.hpp"

namespace paw {

namespace {
// Relies on the order of the creature's children, so reordering them would straighten the wrong
// one.
constexpr size_t kMainPlayerHangingChild = 5;
constexpr float kPuffGrowth = 5;
constexpr float kFallAwayGravity = 2;
constexpr engine::Vector2 kMainPlayerAnchor{0, 1};
} // namespace

void parachuteLogicS::requiredReferences(engine::RequiredReferences& refs) const {
    // Both are used without a null check below, unlike the optional puff.
    refs.need("joint", joint);
    refs.need("rigidy", rigidy);
}

void parachuteLogicS::onEnable() {
    addForce = rigidy->mass() * forceMultiplyer;
    // A parachute that is switched off and on again would otherwise run two sway timers.
    cancelInvoke();
    invokeRepeating("sway", swayPeriod, swayPeriod, [this] { sway(); });
}

void parachuteLogicS::sway() {
    // The timer only notes the push, and the next physics step applies it once. The sides
    // alternate: interpolate 1 pushes towards positive x and 2 towards negative x.
    pendingPush = interpolate == 1 ? addForce : -addForce;
    interpolate = interpolate == 1 ? 2 : 1;
}

void parachuteLogicS::fixedUpdate() {
    if (pendingPush == 0) return;
    rigidy->addForce({pendingPush, 0});
    pendingPush = 0;
}

void parachuteLogicS::parachutePlayerStartSet(engine::GameObject& playerfab, float startParachuteYpos,
                                              float playerSize, bool mainPlayer) {
    gameObject().setActive(true);
    // The body stays out of the simulation until position, joint and mass are set, so no physics
    // step acts on a half-finished setup. Clearing the speeds drops any motion left from an
    // earlier use.
    rigidy->setSimulated(false);
    rigidy->setVelocity({0, 0});
    rigidy->setAngularVelocity(0);
    playerFabObject = &playerfab;
    isMainPlayer = mainPlayer;
    engine::Transform& creature = playerfab.transform();
    creature.setPosition({creature.position().x, startParachuteYpos, 0});
    // The parachute starts one playerSize above the creature.
    transform().setPosition({creature.position().x, startParachuteYpos + playerSize, 0});
    transform().setLocalScale(creature.localScale());
    creature.setLocalRotationZ(0);
    auto* creatureBody = playerfab.getComponent<engine::Rigidbody2D>();
    joint->setConnectedBody(creatureBody);
    joint->setEnabled(true);
    // Twice the creature's mass, which also sets the sway: a creature of mass 1 gives 2, and a
    // push of 2 * 350 = 700.
    if (creatureBody) rigidy->setMass(2 * creatureBody->mass());
    if (mainPlayer) {
        if (auto* player = playerfab.getComponent<PlayerActual>()) player->setEnabled(false);
        if (engine::Transform* hanging = creature.getChild(kMainPlayerHangingChild))
            hanging->setLocalRotationZ(0);
        // Automatic placement has to be off for the anchor set next to hold.
        joint->setAutoConfigureConnectedAnchor(false);
        joint->setConnectedAnchor(kMainPlayerAnchor);
    }
    // Replaces the value from onEnable, which was worked out with the earlier mass and
    // forceMultiplyer.
    addForce = rigidy->mass() * pullPerMass;
    rigidy->setSimulated(true);
}

void parachuteLogicS::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Floor")) return;
    // A bot's landing skips this block and only gets the puff.
    if (isMainPlayer && playerFabObject) {
        if (auto* player = playerFabObject->getComponent<PlayerActual>()) player->setControls();
        if (GameLogicMultiplayer* round = GameLogicMultiplayer::Instance()) {
            round->showHideMenuFindNewRoomAndPlayOptions(true);
            round->startMusic();
        }
        if (auto* rooms = world().findObjectOfType<MultiplayerLogic>()) rooms->setShowRandomWord();
    }
    if (poofSfx) {
        engine::GameObject& puff = world().instantiate(poofSfx);
        // A parachute of scale 1 makes a puff of scale 6.
        const float s = transform().localScale().x + kPuffGrowth;
        puff.transform().setPosition(transform().position());
        puff.transform().setLocalScale({s, s, s});
        puff.setActive(true);
    }
    // When it is only switched off, parachutePlayerStartSet can switch it on again for another
    // drop.
    if (destroy)
        world().destroy(gameObject());
    else
        gameObject().setActive(false);
}

void parachuteLogicS::onEatenBeforeDrop() {
    joint->setEnabled(false);
    rigidy->setGravityScale(kFallAwayGravity);
}

} // namespace paw
