#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class Collider2D;
class GameObject;
class Image;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class EndGamePoop;
class playFartOnTouch;

// One poop the player drags within its strip into the bin; also a friend's gift poop, and the
// carrying of a friend's chick.
class poopPickUp : public engine::Component {
public:
    static constexpr std::string_view poopTag = "poop";
    static constexpr float stripRight = -3.75f, giftStripRight = -0.5f;
    static constexpr float lowestDrop = 3;

    // ---- set in the scene ----
    bool isGiftpoop = false;
    // Carried like a gift poo, but what meets the bin ends by its own logic (a friend's chick).
    bool carriedOnly = false;
    engine::Ref<engine::Transform> getPoopDropPos;
    engine::Ref<platform::AudioSourceComponent> playWee;
    engine::Ref<playFartOnTouch> fartOnTouchCall;
    engine::Ref<EndGamePoop> endGamePoop;
    engine::Ref<engine::Animator> poopAnimator;
    engine::Ref<engine::Image> poopySpritey;
    engine::Ref<engine::GameObject> trashyBin;
    engine::Ref<engine::Camera> cam;

    // ---- state ----
    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    float Offset = 0;
    float maxXL = 0, maxXR = stripRight;
    bool onlyOnce = false;
    engine::Vector3 originalPos;
    bool onceDoThis = true;
    std::string LoadThis, LoadThis2;
    std::string keyDelete = "A";

    void onEnable() override;
    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void restartBooleanOnce() { onlyOnce = false; }
    bool isPooDropped() const { return onlyOnce; }
    void setKeyToDelete(std::string key) { keyDelete = std::move(key); }

private:
    void pickUp();
    void release();
    void setFrozen(bool frozen);
};

} // namespace paw
