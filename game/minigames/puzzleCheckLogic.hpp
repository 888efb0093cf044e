#pragma once

#include "engine/Component.hpp"

namespace paw {

// The daily puzzle's check on the home's "OnCreate".
class puzzleCheckLogic : public engine::Component {
public:
    // TODO(minigames): not built yet
    void showPuzzleIfCanNoDelay() {}
};

} // namespace paw
