#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Swaps the old stretch of a level for the new one when the player's vehicle reaches this trigger.
class enableNewLevelDisableOld : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis;  // set in the scene
    engine::Ref<engine::GameObject> disableThis; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
