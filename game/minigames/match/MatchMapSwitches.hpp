#pragma once

#include "engine/objects/StateField.hpp"

namespace paw {

// The level map's own switches: level taps, and the player's drag of the map camera.
struct MatchMapSwitches {
    struct PerGame {
        bool clickable = true;
        bool cameraControl = true;
    };
    static inline engine::StateField<&PerGame::clickable> clickable;
    static inline engine::StateField<&PerGame::cameraControl> cameraControl;

    // A level tap counts only with the map's switch on, no box pop-up over it and no overlay open.
    static bool levelTapAccepted();
};

} // namespace paw
