#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Puts its scene into landscape: left at once, then either landscape by the device's turn.
class OrientationSetiOS : public engine::Component {
public:
    void awake() override;
    void start() override;
};

} // namespace paw
