#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object when the player's vehicle reaches this trigger.
class EnableBefore : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
