#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A minigame's cost in energy, and its fun, charged when the game's scene enables it.
class decrementEnergy : public engine::Component {
public:
    void onEnable() override;
};

} // namespace paw
