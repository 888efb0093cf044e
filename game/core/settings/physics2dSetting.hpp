#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Whether 2D ray casts and point queries that start inside a collider report it.
class physics2dSetting : public engine::Component {
public:
    bool queriesStartInCollidersDisable = false; // set in the scene

    void start() override;
};

} // namespace paw
