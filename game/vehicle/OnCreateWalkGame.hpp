#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

namespace paw {

// A vehicle level's own values and its start.
class OnCreateWalkGame : public engine::Component {
public:
    // The course length along x, as the drive reads it.
    // TODO(vehicle): not built yet
    struct PerGame {
        float levelLengthGet = 0;
    };
    static inline engine::StateField<&PerGame::levelLengthGet> levelLengthGet;
};

} // namespace paw
