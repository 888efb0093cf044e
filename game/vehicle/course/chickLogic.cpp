/*
 * Runs the chick in two settings. On the course, a Player collision starts callThis, which hands
 * byeBye to sendCreatureOff as the follow-up that removes the colliders and retires the chick. In
 * the home scene, a poopDrop trigger leads to intoTheBin instead. Each path has its own flag,
 * onceD or onlyOnce, and fixedUpdate keeps righting the chick whichever one is taken.
 */
#include "game/vehicle/course/chickLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/vehicle/course/CreatureExit.hpp"

namespace paw {

namespace {
constexpr float kRightingShare = 0.2f;
constexpr float kRetireAfter = 3;
constexpr float kBinnedAfter = 1;
constexpr int kHomeScene = 3;
} // namespace

void chickLogic::start() {
    turnWay = wakeCreature(animatorGet.get(), speedAnimation, oRnotNormal);
}

void chickLogic::fixedUpdate() {
    // An empty result means no recovery is under way, and the rotation is then left to physics.
    if (const auto z = upright.step(transform().rotationZ(), kRightingShare)) transform().setRotationZ(*z);
}

void chickLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    // onceD is tested here and not in callThis, so a direct call to callThis goes through even
    // after the chick has been sent off.
    if (!onceD && collision.gameObject.compareTag("Player")) callThis();
}

void chickLogic::callThis() {
    onceD = true;
    if (auto* own = getComponent<engine::Animator>()) own->setTrigger("start");
    sendCreatureOff(*this, animatorGet.get(), featherFx, [this] { byeBye(); });
}

void chickLogic::byeBye() {
    for (engine::BoxCollider2D* side : {leftL.get(), rightL.get()})
        if (side) side->setEnabled(false);
    if (auto* outline = getComponent<engine::PolygonCollider2D>()) outline->setEnabled(false);
    retireAfter(*this, kRetireAfter, featherFx);
}

void chickLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (onlyOnce || !other.gameObject().compareTag("poopDrop")) return;
    // Set before the scene is looked at, so a drop in any other scene uses up the one chance too.
    onlyOnce = true;
    if (GameManager::getCurrentScene() == kHomeScene) intoTheBin();
}

void chickLogic::intoTheBin() {
    if (featherFx) featherFx->setActive(true);
    engine::Transform& self = transform();
    // The parts are hidden one by one because deactivating the chick itself would also hide a
    // feather effect placed among its children.
    for (size_t i = 0; i < self.childCount(); ++i) {
        engine::GameObject& part = self.getChild(i)->gameObject();
        if (&part != featherFx.get()) part.setActive(false);
    }
    // Without a cloud instance the deletion is skipped, yet the chick is still binned and
    // destroyed.
    if (CloudGet* cloud = CloudGet::instance) cloud->deleteNaughtyItemServerAndLocal(keyDelete);
    if (engine::GameObject* bin = world().find("trashbin"))
        if (auto* poop = bin->getComponent<EndGamePoop>()) poop->onPoopNaughtyGiftThrow();
    // The delay leaves the feathers 1 s to show before the whole object goes.
    world().destroy(gameObject(), kBinnedAfter);
}

void chickLogic::pointChickUp() {
    transform().setRotationZ(0);
}

} // namespace paw
