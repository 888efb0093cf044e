#pragma once

#include "engine/math/Math.hpp"

#include <span>

namespace paw {

// Where Zaru's bubble goes beside him: the side (right, left, above, below, or a corner between
// two) whose place, kept inside the screen, hides the least of what a player must press or read.
class BubblePlacement {
public:
    // Something the bubble should leave in view: it costs the share of it hidden, and one more when
    // that share is past what it tolerates (a button may lose a fifth, words nothing). The step's
    // own target weighs more than the rest.
    struct Obstacle {
        engine::Rect rect;
        float tolerated = 0;
        float weight = 1;
    };
    static constexpr float gap = 8;

    // The shift, in screen pixels, that takes `bubble` to its best place beside `owl`. Ties go to the
    // earlier side in the order right, left, above, below, then the corners, so a clear bubble keeps
    // its side.
    static engine::Vector2 shift(const engine::Rect& bubble, const engine::Rect& owl, const engine::Rect& screen,
                                 std::span<const Obstacle> obstacles);
    // The shift that brings `rect` inside `screen` (as far as it fits).
    static engine::Vector2 intoScreen(const engine::Rect& rect, const engine::Rect& screen);
};

} // namespace paw
