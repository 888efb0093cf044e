#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class nodeLogicNewLevel;
class prizeFinalOnClick;

// The memories map's entrance from the daily list and its final-prize display.
class showOnSceneIntent : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<prizeFinalOnClick> prizefinalScript;
    engine::Ref<nodeLogicNewLevel> nodeLogicNewLevelS;
    engine::Ref<engine::GameObject> ControllerRainbow;

    // The final prize's tap: its info, its prize action and the rainbow.
    // TODO(rewards): not built yet
    void setRainbow();
};

} // namespace paw
