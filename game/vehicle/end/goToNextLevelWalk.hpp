#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The end panel's next-level button: back to the lobby, which announces the level just opened.
class goToNextLevelWalk : public engine::Component {
public:
    static constexpr int lastLevel = 9;
    // What the last level stores: no button has it, so the shine stays where it is.
    static constexpr int afterLastLevel = 69;

    float delayTime = 0.3f; // set in the scene

    void restartLevelSceneOnClick();
};

} // namespace paw
