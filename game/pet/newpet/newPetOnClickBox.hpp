#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <functional>
#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

// The home's gift box of a new pet: it jumps and spins at each tap, and after enough taps it flies
// to its place, opens and brings the pet on.
class newPetOnClickBox : public engine::Component {
public:
    static constexpr std::string_view pressTag = "Sponge";
    static constexpr float hintPeriod = 4;
    static constexpr float shakeFirst = 2;
    static constexpr float shakeAfterTap = 3;
    static constexpr float openLerpTime = 0.3f;
    static constexpr engine::Vector3 openPosition{-12.5f, 6, 0};
    static constexpr int tapBurst = 4;
    static constexpr float bumpQuiet = 0.5f;

    int emitNumber = 0;
    float maxHeightYreach = 4;
    engine::Ref<engine::Rigidbody2D> rigidy;
    float forceUp = 0;
    float randomForce = 0;
    float rotationForce = 0;
    int clickTimesToOpen = 0;
    int clickTimesCount = 0;
    bool onceDo = false;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::ParticleSystem> particles, particlesA, particlesB, particlesC;
    std::function<void()> startShowNewPet;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> HandAnimatorHelper;
    int clickCheck = 0;
    bool resetSound = true;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void setBoxActionOnEnoughClicks(std::function<void()> action) { startShowNewPet = std::move(action); }
    void onClickBox();

private:
    void checkIfNotClicked();
    void shakeBoxRandom();
    // The spin against the current turn and, below the height limit, a push to a random side.
    void push(float upward);
    engine::Sequence openAfterFlight();
    void scheduleShake(float first);
};

} // namespace paw
