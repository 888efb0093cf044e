#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A rain cloud that bursts over the vehicle.
class CloudColided : public engine::Component {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
