/*
 * Chooses which touch objects over the pet are live by activating GameObjects: the current breed's
 * room model, its garden counterpart, or one sleep object shared by both breeds. The tracker
 * object that follows the finger is switched alongside them, off for garden and sleep and on again
 * for normal play. Separately, the room model's head and body colliders can be enabled or disabled
 * without hiding the model, and chosen collider pairs are registered with the physics world so
 * that the sponsor crate ignores them.
 */
#include "game/pet/touch/activateBreedTouch.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

namespace paw {

namespace {
// These indices rely on the order of the children under each breed's model in the scene;
// reordering them there would swap or lose the head and body zones.
constexpr int kBodyChild = 0;
constexpr int kHeadChild = 1;

// A yes or no choice: every breed other than shibainu falls to the Border Collie side, whereas
// breedModel gives null for a breed it does not know.
bool secondBreed() {
    return ReturnInfo::getBreed == petvideo::shibainu;
}

void setActive(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

bool shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

template <class C> C* colliderOf(engine::World& world, std::string_view name) {
    engine::GameObject* object = world.find(name);
    return object ? object->getComponent<C>() : nullptr;
}
} // namespace

void activateBreedTouch::start() {
    x = static_cast<float>(engine::Screen::width());
    y = static_cast<float>(engine::Screen::height());
    // The height test keeps checkScreenRatio from dividing by zero. A 1024 by 768 screen has ratio
    // 1.33, below 1.4, and is scaled to 0.75; 1920 by 1080 gives 1.78 and keeps its scale.
    if (y > 0 && checkScreenRatio() < narrowScreenRatio)
        transform().setLocalScale({narrowScale, narrowScale, 0});
}

void activateBreedTouch::onEnable() {
    if (switchHouseLogicS && switchHouseLogicS->position == gardenRoom) {
        touchForGarden();
    } else if (ReturnInfo::getBreed == petvideo::bordercolli) {
        setActive(BorderCollie.get(), true);
    } else if (ReturnInfo::getBreed == petvideo::shibainu) {
        setActive(ShibaInu.get(), true);
    }
    // Undoes an earlier disableColiderForToyzRandomDogPlay, whose effect sits on the colliders
    // themselves and so does not end when a model is activated.
    setCollidersEnabled(true);
    sponsorshipSafetyCollidersIgnoreSet();
}

void activateBreedTouch::touchForGarden() {
    disableAllTouch();
    setActive(getGardenTouchObject(), true);
}

// Sleep has one object for both breeds, so both room models go off whichever pet is shown.
void activateBreedTouch::enableTouchForSleep() {
    setTracker(false);
    setActive(sleepGeneral.get(), true);
    setActive(BorderCollie.get(), false);
    setActive(ShibaInu.get(), false);
}

void activateBreedTouch::disableTouchForSleep() {
    setTracker(true);
    setActive(sleepGeneral.get(), false);
}

// Leaves the garden objects alone; disableTuchForGarden takes those down.
void activateBreedTouch::disableAllTouch() {
    setTracker(false);
    setActive(BorderCollie.get(), false);
    setActive(ShibaInu.get(), false);
    setActive(sleepGeneral.get(), false);
}

void activateBreedTouch::disableTuchForGarden() {
    setActive(BorderCollie_G.get(), false);
    setActive(ShibaInu_G.get(), false);
    sponsorshipSafetyCollidersIgnoreSet();
}

// Garden and sleep objects go off before the room model comes on. For an unknown breed breedModel
// is null, and no model is activated.
void activateBreedTouch::backToNormalTouch() {
    setTracker(true);
    disableTuchForGarden();
    disableTouchForSleep();
    setActive(breedModel(), true);
}

engine::Collider2D* activateBreedTouch::bodyColiderGet() const {
    return modelCollider(kBodyChild);
}

engine::Collider2D* activateBreedTouch::headColiderGet() const {
    return modelCollider(kHeadChild);
}

engine::GameObject* activateBreedTouch::getGardenTouchObject() const {
    return secondBreed() ? ShibaInu_G.get() : BorderCollie_G.get();
}

// Does nothing unless the crate is showing at the time of the call, which is why it is called
// again when touch is enabled and when the garden is left.
void activateBreedTouch::sponsorshipSafetyCollidersIgnoreSet() {
    if (!shown(sponsorCrateImgA.get())) return;
    auto* crate = sponsorCrateImgA->getComponent<engine::BoxCollider2D>();
    if (!crate) return;
    for (engine::Collider2D* pet : {bodyColiderGet(), headColiderGet()})
        if (pet) world().physics().ignoreCollision(*crate, *pet);
}

// Covers what the crate can meet after a room change: the garden polygon of the current breed, and
// the walls. A wall that is not found, or lacks the expected collider type, is passed over.
void activateBreedTouch::sponsorshipSafetyCollidersIgnoreSetSwitchHouses() {
    if (!shown(sponsorCrateImgA.get()) || !shown(Sponsorship_NOFF.get())) return;
    auto* crate = sponsorCrateImgA->getComponent<engine::BoxCollider2D>();
    if (!crate) return;
    engine::PhysicsWorld2D& physics = world().physics();
    auto ignore = [&](engine::Collider2D* other) {
        if (other) physics.ignoreCollision(*crate, *other);
    };
    if (switchHouseLogicS && switchHouseLogicS->position == gardenRoom) {
        engine::GameObject* garden = getGardenTouchObject();
        ignore(garden ? garden->getComponent<engine::PolygonCollider2D>() : nullptr);
    }
    ignore(colliderOf<engine::BoxCollider2D>(world(), "TopWall"));
    ignore(colliderOf<engine::PolygonCollider2D>(world(), "TopWall_NOFF"));
    ignore(colliderOf<engine::BoxCollider2D>(world(), "TopWallKIDZ_NOFF"));
}

void activateBreedTouch::callThisOnPuzzleActivate() {
    DogPlayLogic::startedPetingVid = false;
    bodyTouchGeneralS->callThisToResetTouch();
}

engine::GameObject* activateBreedTouch::breedModel() const {
    if (ReturnInfo::getBreed == petvideo::bordercolli) return BorderCollie.get();
    if (ReturnInfo::getBreed == petvideo::shibainu) return ShibaInu.get();
    return nullptr;
}

// Looks the zone up afresh on each call, so a change of breed takes effect at once. The result is
// null when the model, the child or its collider is absent, and callers must check for that.
engine::Collider2D* activateBreedTouch::modelCollider(int child) const {
    engine::GameObject* model = secondBreed() ? ShibaInu.get() : BorderCollie.get();
    engine::Transform* zone = model ? model->transform().getChild(static_cast<size_t>(child)) : nullptr;
    return zone ? zone->gameObject().getComponent<engine::Collider2D>() : nullptr;
}

void activateBreedTouch::setCollidersEnabled(bool on) {
    for (engine::Collider2D* c : {bodyColiderGet(), headColiderGet()})
        if (c) c->setEnabled(on);
}

// No null check here: requiredReferences names bodyTouchGeneralS as a reference this component
// needs.
void activateBreedTouch::setTracker(bool on) {
    bodyTouchGeneralS->gameObject().setActive(on);
}

} // namespace paw
