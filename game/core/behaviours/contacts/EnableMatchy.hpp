#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

// Shows an object when droppings reach this trigger.
class EnableMatchy : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
