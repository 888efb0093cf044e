#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The kite (toy 1007) tied to its rock: gusts of wind lift it now and then; the finger can carry the
// kite or the rock.
class kiteLogic : public engine::Component {
public:
    static constexpr int toyID = 1007;
    static constexpr float gustFor = 3;
    static constexpr float calmAtLeast = 3, calmAtMost = 8;

    // ---- set in the scene ----
    float force = 0;
    engine::Ref<engine::Rigidbody2D> kiteBody, rockBody;
    engine::Ref<engine::Collider2D> kiteCollider, rockCollider;
    engine::Ref<engine::Camera> cam;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    engine::Vector2 randomForce;
    bool startAddingForce = false;
    bool isBeingHeldRock = false;
    bool isBeingHeldKite = false;
    engine::Vector2 mousePos;

    void onEnable() override;
    void start() override { gust(); }
    void fixedUpdate() override;

    void onRockDown();
    void onRockUp() { isBeingHeldRock = false; }
    void onKiteDown();
    void onKiteUp() { isBeingHeldKite = false; }

private:
    void gust();
    void calm();
};

} // namespace paw
