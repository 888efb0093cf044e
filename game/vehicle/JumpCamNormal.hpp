#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A course zone where the camera stops holding the take-off height and settles back.
class JumpCamNormal : public engine::Component {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
