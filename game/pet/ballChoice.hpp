#pragma once

#include "engine/Component.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The balls of the play wish.
class ballChoice : public engine::Component {
public:
    // TODO(pet): not built yet
    engine::GameObject* getActiveBall() const { return nullptr; }
    // How often the room asked for the ball toy, and for the default one.
    // TODO(pet): not built yet
    int ballToyAsked = 0, defaultBallAsked = 0;
    // TODO(pet): not built yet
    void enableBallToy() { ++ballToyAsked; }
    // TODO(pet): not built yet
    void enableBallToyDefault() { ++defaultBallAsked; }
};

} // namespace paw
