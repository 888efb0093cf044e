#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class RealWalkLogic;

// A falling coin or XP pickup of the walk: touched (or met by Zaru's collector) it is taken and
// flies to the pile, where it drops onto the ground.
class coinOnTouchWalkR : public engine::Component {
public:
    static constexpr int soundedContacts = 5;
    // The pile keeps the latest pickups that landed on it; older ones make room.
    static constexpr size_t pileKept = 24;

    // ---- settings of the template ----
    float force = 250;
    float extraHeight = 0;
    float dragOnEnd = 1;
    float lerpSpeed = 1;
    engine::Ref<engine::Collider2D> groundCollider, coinCollider;
    // The pile: where a taken pickup flies, and what holds it from then on.
    engine::Ref<engine::GameObject> endPositionLerpRib;
    engine::Ref<engine::Camera> cam;
    engine::Ref<platform::AudioSourceComponent> coinSfx;
    // ---- set by the walk when it makes the pickup ----
    engine::Ref<RealWalkLogic> realWalkLogic;
    engine::Prefab copyOf;

    // ---- run-time ----
    bool onceDo = false;
    int countPlay = 0;

    void onEnable() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void callOnAutoPicker();
    void callOnAutoPickerXp();
    void onDoubleCoinDo();
    void setCantBeTouched() { onceDo = true; }
    void generateDisciplineCoinsSetColision();
    // On its way to the pile.
    bool flying() const { return flying_; }

private:
    void touched();
    bool isCoin() const;
    void takeCoin();
    void takeXp();
    void take();
    void doubleCoin();
    void fly();
    void setEndPosition();
    void keepPileSmall();

    engine::Vector3 from_, to_;
    float flightStart_ = 0;
    bool flying_ = false;
};

} // namespace paw
