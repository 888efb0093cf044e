#pragma once

#include "engine/Component.hpp"

namespace paw {

// The activity stopper of the home, on "CancelGames".
class CancelMiniGames : public engine::Component {
public:
    // TODO(pet): not built yet
    bool isCraneGameRunning() const { return false; }
    // TODO(pet): not built yet
    void stopFoodGame() {}
    // TODO(pet): not built yet
    void StopAllGames() {}
    // TODO(pet): not built yet
    void moveDogToDefaultPositionAndScaleSafety() {}
    // TODO(pet): not built yet
    void CraneGameMainSceneStart() {}
};

} // namespace paw
