#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

// A makers' test input: the space key lifts the body.
class Jetpack : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Rigidbody2D> rbd;
    float jump = 10;

    void update() override;
};

} // namespace paw
