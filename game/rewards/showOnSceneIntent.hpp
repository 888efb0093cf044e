#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class ScrollRect;
} // namespace paw::engine

namespace paw {

class nodeLogicNewLevel;
class prizeFinalOnClick;

// The memories map's entrance from the daily list: it slides to its end and shows the final
// prize with the rainbow.
class showOnSceneIntent : public engine::Component {
public:
    // The daily list's memory line opened the map.
    static constexpr int fromDailyList = 1;
    static constexpr float lerpDelay = 0.45f, rainbowDelay = 1.4f;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> scrollR;
    engine::Ref<prizeFinalOnClick> prizefinalScript;
    engine::Ref<nodeLogicNewLevel> nodeLogicNewLevelS;
    engine::Ref<engine::GameObject> ControllerRainbow;

    bool move = false;
    float time = 0;

    void start() override;
    void update() override;
    void startLerping();
    // The final prize's tap: its info, its prize action and the rainbow.
    void setRainbow();
    // The map at its horizontal end at once.
    void changePosition();
};

} // namespace paw
