/*
 * Places a released butterfly and then lets physics contacts drive it. Each trigger contact first
 * goes through bounce, which answers the garden's bounds with a push; a player contact then books
 * the butterfly into stock, updates its list entry and hides it.
 */
#include "game/garden/butLogicSet.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <cmath>
#include <numbers>

namespace paw {

namespace {
constexpr int kLargeButterfly = 411;
constexpr float kLargeScale = 40;
constexpr float kScale = 16;

// Turns a vector counter-clockwise: {0, 250} turned by 90 degrees becomes {-250, 0}.
engine::Vector2 turned(float degrees, engine::Vector2 v) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

void butLogicSet::setButStuff(float butID, float xPos, float yPos, float butType) {
    butIDpass = static_cast<int>(butID);
    butTYPEpass = static_cast<int>(butType);
    gameObject().setActive(true);
    transform().setParent(parentSet.get(), false);
    // Only this one type gets the large scale; the others share 16.
    const float s = butTYPEpass == kLargeButterfly ? kLargeScale : kScale;
    transform().setLocalScale({s, s, 1});
    transform().setLocalPosition({xPos, yPos, 0});
}

// The tag of the bound picks the push direction. Three of the four pushes are relative to the
// butterfly's own rotation, so they turn with it.
void butLogicSet::bounce(engine::Collider2D& other) {
    if (!body) return;
    const engine::GameObject& o = other.gameObject();
    const float turn = transform().rotationZ();
    engine::Vector2 push;
    if (o.compareTag("Floor")) {
        push = turned(turn, {0, boundsPush});
    } else if (o.compareTag("extra1")) {
        push = turned(turn, {boundsPush, 0});
    } else if (o.compareTag("extra2")) {
        push = turned(turn, {-boundsPush, 0});
    } else if (o.compareTag("extra3")) {
        // This bound pushes straight down whatever the rotation, and stops the spin too.
        body->setAngularVelocity(0);
        push = {0, -boundsPush};
    } else {
        // Other colliders, the player's included, must leave the motion untouched, so this returns
        // before the velocity is cleared.
        return;
    }
    // Clearing the old velocity first makes the rebound independent of the speed of arrival.
    body->setVelocity({0, 0});
    body->addForce(push);
}

void butLogicSet::onTriggerEnter2D(engine::Collider2D& other) {
    bounce(other);
    // One catch may touch several colliders; the flag keeps the stock from being raised more than
    // once.
    if (!other.gameObject().compareTag(contactTags::Player) || onceOnly) return;
    onceOnly = true;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->itemStockSet(butTYPEpass, 1);
    ReturnInfo::modifyButsInList(butIDpass, butTYPEpass, 0);
    gameObject().setActive(false);
}

} // namespace paw
