#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Hides an object once a poop lands in this trigger.
class DisableAfterMatchy : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThis;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
