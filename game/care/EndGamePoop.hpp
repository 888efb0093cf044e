#pragma once

#include "engine/Component.hpp"

namespace paw {

// The poop clean-up game of an accident.
class EndGamePoop : public engine::Component {
public:
    // TODO(care): not built yet
    void startGamePoops() {}
};

} // namespace paw
