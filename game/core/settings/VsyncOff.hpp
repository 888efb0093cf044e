#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Leaves the frame rate to the platform.
class VsyncOff : public engine::Component {
public:
    static constexpr int platformDefault = -1;

    void start() override;
};

} // namespace paw
