#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object when droppings reach this trigger.
class EnableMatchy : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
