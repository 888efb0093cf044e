#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Collider2D;
class PolygonCollider2D;
} // namespace paw::engine

namespace paw {

// Zaru riding along after a rewarded ad: for `timeToStop` seconds its trigger clears every creature
// and obstacle it touches out of the vehicle's way, a timer on screen running down, then it leaves.
class ZaruStableSkateLogic : public engine::Component {
public:
    // The timer's animation runs its full length in this many seconds at speed 1.
    static constexpr float timerLength = 3.5f;

    // ---- set in the scene ----
    float timeToStop = 30;
    engine::Ref<engine::GameObject> sfxZaru, sfxZaruInOut, CanvasTimer, zaruObject;
    engine::Ref<engine::Animator> timerAnim;
    engine::Ref<engine::PolygonCollider2D> trigger;

    float timeOnStart = 0;
    float time = 0;
    bool once = false;

    void onEnable() override;
    void lateUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void startZaruHelper();

private:
    bool helping_ = false;
    void clearedWithSound();
};

} // namespace paw
