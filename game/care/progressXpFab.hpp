#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace paw {

// The large XP panel of the end of a minigame: level, bar, pet picture and the gain.
class progressXpFab : public engine::Component {
public:
    // TODO(care): not built yet
    void addToProgress(int xpAmount, float scale);
    // TODO(care): not built yet
    void setObjectParent(engine::GameObject& CameraObject, engine::Vector3 position);
};

} // namespace paw
