#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The pet riding a vehicle: its figure follows the breed and the look.
class setDogWalkOnStart : public engine::Component {
public:
    // TODO(vehicle): not built yet
    void callThisOnChange() {}
};

} // namespace paw
