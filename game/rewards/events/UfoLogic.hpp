#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class ParticleSystem;
class Rigidbody2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The UFO's two rockets (toy 1010): each pushes its side up while it fires, by touch or by the shift
// key on its side; the UFO never goes faster than its limit.
class UfoLogic : public engine::Component {
public:
    static constexpr int toyID = 1010;
    static constexpr std::string_view leftShiftKey = "left shift", rightShiftKey = "right shift";

    // ---- set in the scene ----
    float forceThrust = 0;
    float maxVelocity = 0;
    engine::Ref<engine::Rigidbody2D> ufoBody, rocketL, rocketR;
    engine::Ref<engine::ParticleSystem> emitterL, emitterR;
    engine::Ref<platform::AudioSourceComponent> rocketSound;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    bool forceR = false;
    bool forceL = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void awake() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

    void onLeftDown();
    void onLeftUp();
    void onRightDown();
    void onRightUp();

private:
    void fire(engine::ParticleSystem& emitter, bool& firing);
    void stop(engine::Rigidbody2D& rocket, engine::ParticleSystem& emitter, bool& firing);
    void keys(std::string_view key, bool firing, void (UfoLogic::*down)(), void (UfoLogic::*up)());

    // Where each rocket sits beside the UFO, as built.
    engine::Vector2 rocketLAt, rocketRAt;
};

} // namespace paw
