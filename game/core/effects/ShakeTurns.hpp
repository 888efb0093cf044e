#pragma once

#include "engine/math/Math.hpp"

namespace paw {

// Which way a shaken tool last went on each axis, so each turn plays its sound once.
struct ShakeTurns {
    bool right = false, left = false, up = false, down = false;

    // A move past `travel` from the last rest place that turns the tool plays `play(true)` (right
    // or down) or `play(false)` (left or up); each axis may turn in the same frame.
    template <class Play> void follow(engine::Vector3 at, float restX, float restY, float travel, Play play) {
        if (at.x > restX + travel && !right) {
            right = true;
            left = false;
            play(true);
        } else if (at.x < restX - travel && !left) {
            right = false;
            left = true;
            play(false);
        }
        if (at.y > restY + travel && !up) {
            up = true;
            down = false;
            play(false);
        } else if (at.y < restY - travel && !down) {
            up = false;
            down = true;
            play(true);
        }
    }
};

} // namespace paw
