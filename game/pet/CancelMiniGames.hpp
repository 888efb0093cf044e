#pragma once

#include "engine/Component.hpp"

namespace paw {

// Stops the home's activities and games and brings the pet back.
class CancelMiniGames : public engine::Component {
public:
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
