#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Lowers its piece of the jigsaw's screen on squarer screens, where it would cover the field.
class puzzleTabletHandle : public engine::Component {
public:
    static constexpr double tabletRatio = 1.4;
    static constexpr float tabletY = -330;

    void start() override;
    static float checkScreenRatio();
};

} // namespace paw
