#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The sink at the belt's end: what the belt brings there goes, but a prize on the shelf stays.
class ColiderCraneDestroy : public engine::Component {
public:
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
