/*
 * Turns the rider's contacts into sounds and into calls on the vehicle's motor script, which
 * start() looks up on the parent. Collisions report the Floor being touched and left, and pick a
 * hit sound. Triggers are sorted by tag, with the fuel, coin and knocking work shared through
 * VehiclePickups.
 */
#include "game/vehicle/course/dogReactionColider.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/course/VehiclePickups.hpp"
#include "game/vehicle/course/racoonSteel.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
// Leaves a running sound alone, so a burst of contacts does not restart it over and over.
void playUnlessPlaying(const engine::Ref<platform::AudioSourceComponent>& sound) {
    if (sound && !sound->isPlaying()) sound->play();
}
// Plays the clip as a one-shot, so quick repeats overlap and do not cut each other off.
void playOver(const engine::Ref<platform::AudioSourceComponent>& sound) {
    if (sound) sound->playOneShot(sound->clip());
}
} // namespace

void dogReactionColider::start() {
    // With no parent, scriptPlayer stays as it was. If it is null, collision sounds still play,
    // but floor calls and pickups are skipped.
    if (engine::Transform* parent = transform().parent())
        scriptPlayer = parent->gameObject().getComponent<Player_Wheel_Motor_V2>();
}

void dogReactionColider::onCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject& other = collision.gameObject;
    if (other.compareTag("Balls")) playUnlessPlaying(woodSound);
    if (other.compareTag("Floor")) {
        if (scriptPlayer) scriptPlayer->onTouchFloorCall();
    } else if (!other.compareTag("Balls")) {
        playUnlessPlaying(hitSound);
    }
}

void dogReactionColider::onCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.gameObject.compareTag("Floor") && scriptPlayer) scriptPlayer->onTouchFloorExit();
}

void dogReactionColider::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& thing = other.gameObject();
    if (thing.compareTag("crop")) playOver(cropSound);
    if (thing.compareTag("Clouds") && cloudSound) cloudSound->play();
    // The crop and cloud sounds come before this check because they do not need the motor script.
    if (!scriptPlayer) return;
    if (thing.compareTag("coon")) {
        // The raccoon script is looked for two levels above the tagged collider; if either level
        // is absent the amount is 0.
        engine::Transform* parent = thing.transform().parent();
        engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        auto* raccoon = grandparent ? grandparent->gameObject().getComponent<racoonSteel>() : nullptr;
        // The raccoon hands its amount over once: if it holds -5, the first contact passes -5 to
        // the tank and a later one 0.
        Player_Wheel_Motor_V2::addToFuel = raccoon ? raccoon->returnGasAmount() : 0;
        scriptPlayer->addGas();
    }
    if (thing.compareTag("Gas")) {
        playUnlessPlaying(fuelSound);
        takeFuelCan(thing, *scriptPlayer);
    }
    // takeCoin runs first and its result decides the sound, so a coin that was already taken stays
    // silent.
    if (thing.compareTag("coins") && takeCoin(thing, *scriptPlayer)) playOver(coinSound);
    if (thing.compareTag("interactable")) {
        playUnlessPlaying(fliesSound);
        knockAway(thing, *this);
    }
}

} // namespace paw
