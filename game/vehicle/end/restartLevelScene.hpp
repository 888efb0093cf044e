#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The end panel's restart: the level again at once, without the loading screen.
class restartLevelScene : public engine::Component {
public:
    float delayTime = 0.3f; // set in the scene

    void restartLevelSceneOnClick();
    void goToNextLevel();
};

} // namespace paw
