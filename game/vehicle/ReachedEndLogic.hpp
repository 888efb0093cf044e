#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The finish line of a vehicle level.
class ReachedEndLogic : public engine::Component {
public:
    // TODO(vehicle): not built yet
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
