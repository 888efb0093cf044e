#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bathroom's sponge the player drags over the pet.
class moveSponge : public engine::Component {
public:
    // TODO(care): not built yet
    void delayedShowHelp() {}
};

} // namespace paw
