#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object and its bridge when the player's vehicle reaches this trigger.
class EnableBeforeBridge : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis;       // set in the scene
    engine::Ref<engine::GameObject> enableThisBridge; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
