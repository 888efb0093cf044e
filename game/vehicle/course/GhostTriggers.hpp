#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A ghost that drops its balls once it reaches their zone.
class GhostTriggers : public engine::Component {
public:
    engine::Ref<engine::GameObject> balls; // set in the scene

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
