#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// On each tick: its drop counts once per activation.
class returnCanDisableCollider : public engine::Component {
public:
    bool countOnlyOnce = false;

    void onEnable() override { countOnlyOnce = true; }
    void countTickDROP();
};

} // namespace paw
