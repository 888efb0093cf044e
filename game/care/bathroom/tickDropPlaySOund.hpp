#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class FixedJoint2D;
}

namespace paw {

// On each tick: its sound plays once, in the frame it leaves the tweezers.
class tickDropPlaySOund : public engine::Component {
public:
    std::string playWee = "tickWee";
    engine::Ref<engine::FixedJoint2D> fixedJoint;
    int count = 0;

    void start() override;
    void onEnable() override { count = 0; }
    void lateUpdate() override;
};

} // namespace paw
