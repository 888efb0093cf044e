#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A course zone that brings out a hidden coin as the vehicle passes.
class jumpOutCoin : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableCoin; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
