/*
 * Holds the state of a drag that moves this object, while a separate picture, cupwater, is kept at
 * matchTransform. startWaterGame decides whether the mouse button counts; grab and release flip
 * isBeingHeld and startLerping, and lateUpdate acts on those flags. The offsets and drop shifts
 * come from measure, so they are 0 until start or StartGameWaterDrink has run.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Animator;
class BoxCollider2D;
class Camera;
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class CountDropsBowl;
class DogReactsToTalk;
class countFood;
class kitchenLogic;

// The water jug: held over the bowl, it pours a stream of drops.
class waterDrinkLogic : public engine::Component {
public:
    static constexpr std::string_view jugTag = "CupWater";
    static constexpr float firstDropDelay = 0.3f, dropPeriod = 0.05f;
    // The play area; a jug let go outside it goes home.
    static constexpr float minX = -21, maxX = -4, minY = 1, maxY = 12.5f;
    // Progress per second, not units per second: a glide lasts 1 / 2 = 0.5 seconds.
    static constexpr float glideSpeed = 2;

    // ---- set in the scene ----
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<platform::AudioSourceComponent> audioSourceWaterDrop;
    engine::Ref<CountDropsBowl> countDropsBowl;
    engine::Ref<countFood> countFoodS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    // Of these, only touchDisableEnable may stay unset.
    engine::Ref<engine::GameObject> CounterWater, touchDisableEnable, bowlfoodwaterfull;
    engine::Ref<engine::Transform> ParentWater;
    engine::Ref<engine::Animator> rotatePivot, cupwater;
    engine::Ref<engine::GameObject> cupDrop; // the template shown in the scene
    engine::Prefab cupDropFab;               // what a pour copies
    engine::Ref<engine::Transform> matchTransform;
    engine::Ref<engine::BoxCollider2D> jugCollider;
    engine::Ref<engine::Camera> cam;
    engine::Vector2 jugSize{1, 1};

    bool startWaterGame = false;
    bool isBeingHeld = false;
    // Divisors of jugSize, so neither may be 0.
    float Xoffset = 2, Yoffset = 2;
    float OffsetX = 0, OffsetY = 0;
    float sizeYdrop = 0, moveYdrop = 0, moveXdrop = 0;
    // cupPosition is where the picture stood before start moved it; endPositionLerp is the target
    // last read from matchTransform.
    engine::Vector3 cupPosition, endPositionLerp;
    bool startLerping = false;
    float startTime = 0;
    // Kept between frames because createDrops runs on its own timer and needs the last pointer
    // position.
    engine::Vector2 mousePos;
    bool firstTime = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    void StartGameWaterDrink();
    void startWaterGameTwo();
    void stopToucheBool() { startWaterGame = false; }
    void stopAllInvokes();

private:
    void measure();
    void grab();
    void release();
    void createDrops();
    void glideCup();
    engine::Vector2 pointerWorld() const;
};

} // namespace paw
