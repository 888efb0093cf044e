#pragma once

#include "engine/Component.hpp"

namespace paw {

// Listens to the player for the pet.
class SpeechRecognizerVexa : public engine::Component {
public:
    // TODO(talk): not built yet
    void stopListeningOnSwitchHouses() {}
};

} // namespace paw
