#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A ram of a trap: it stops blocking 3 s after it first hit the vehicle.
class ramScript : public engine::Component {
public:
    bool once = false;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
