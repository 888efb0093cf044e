#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The home's puzzle button: opens the jigsaw over the home.
class openPuzzleGame : public engine::Component {
public:
    // TODO(minigames): not built yet
    void openPuzzleGameCall() {}
};

} // namespace paw
