#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Asks for 60 frames per second.
class Use60fps : public engine::Component {
public:
    static constexpr int framesPerSecond = 60;

    void start() override;
};

} // namespace paw
