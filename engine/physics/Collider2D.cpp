/*
 * Keeps a collider's fixtures in step with its settings. Enabling and shape changes only queue it
 * with the physics world, while disabling destroys the fixtures at once. A material is written
 * into the existing fixtures, so it needs no rebuild.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {

namespace {
uint64_t lastSerial = 0;
} // namespace

Collider2D::Collider2D() : serial_(++lastSerial) {}

Collider2D::~Collider2D() {
    // Null when the collider was never enabled, so there is nothing to forget.
    if (physics_) physics_->forget(*this);
}

void Collider2D::onEnable() {
    physics_ = &world().physics();
    physics_->queue(*this);
}

void Collider2D::onDisable() {
    world().physics().destroyFixtures(*this);
}

void Collider2D::shapeChanged() {
    // While disabled nothing is queued: onEnable does that later, with the current settings.
    if (isActiveAndEnabled()) world().physics().queue(*this);
}

void Collider2D::setOffset(Vector2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider2D::setMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
        // Contacts already touching keep their mixed values unless told.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            // The list belongs to the whole body, so it also holds contacts of other colliders'
            // fixtures.
            if (e->contact->GetFixtureA() != f && e->contact->GetFixtureB() != f) continue;
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
}

bool Collider2D::isTouchingLayers() const {
    for (b2Fixture* own : fixtures_)
        for (b2ContactEdge* edge = own->GetBody()->GetContactList(); edge; edge = edge->next) {
            const b2Contact& c = *edge->contact;
            // Box2D lists a contact as soon as bounding boxes overlap, hence the IsTouching test.
            if (!c.IsTouching() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor()) continue;
            if (c.GetFixtureA() == own || c.GetFixtureB() == own) return true;
        }
    return false;
}

} // namespace paw::engine
