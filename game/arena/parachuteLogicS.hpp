#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class FixedJoint2D;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

// A parachute that brings a creature into the arena from above, swaying, and hands it control
// when it touches the floor.
class parachuteLogicS : public engine::Component {
public:
    static constexpr float swayPeriod = 1;
    static constexpr float pullPerMass = 350;

    // ---- set in the scene ----
    float forceMultiplyer = 20;
    bool destroy = true;
    engine::Prefab poofSfx;
    engine::Ref<engine::FixedJoint2D> joint;
    engine::Ref<engine::Rigidbody2D> rigidy;

    // ---- state ----
    engine::Ref<engine::GameObject> playerFabObject;
    float addForce = 0;
    int interpolate = 1;
    bool isMainPlayer = false;
    // The push due at the next physics step.
    float pendingPush = 0;

    void requiredReferences(engine::RequiredReferences& refs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void parachutePlayerStartSet(engine::GameObject& playerfab, float startParachuteYpos, float playerSize,
                                 bool mainPlayer);
    void onEatenBeforeDrop();
    void sway();
};

} // namespace paw
