#pragma once

#include "engine/Component.hpp"

namespace paw {

// The parrot game, on its button.
class parrotGameLogic : public engine::Component {
public:
    // TODO(minigames): not built yet
    void startParrotGameOnClick() {}
    // TODO(minigames): not built yet
    void endParrotGame() {}
};

} // namespace paw
