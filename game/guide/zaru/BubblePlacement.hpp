#pragma once

#include "engine/math/Math.hpp"

#include <span>

namespace paw {

// Where Zaru and his bubble go: the owl near the place his step sends him to, the bubble beside him
// (right, left, above, below, a corner between two, or along a side flush with his edge) where,
// kept inside the screen, it hides the least of what a player must press or read.
class BubblePlacement {
public:
    // Something to leave in view: it costs the share of it hidden, and one more when that share is
    // past what it tolerates (a button may lose a fifth, words nothing). The step's own target
    // weighs more than the rest.
    struct Obstacle {
        engine::Rect rect;
        float tolerated = 0;
        float weight = 1;
        bool operator==(const Obstacle&) const = default;
    };
    static constexpr float gap = 8;

    // The share of `rect` that `by` lies over.
    static float shareUnder(const engine::Rect& rect, const engine::Rect& by);
    // What `at` hides of the obstacles; 0 when it leaves them all in view.
    static float hides(const engine::Rect& at, std::span<const Obstacle> obstacles);
    // The shift, in screen pixels, that takes `bubble` to its best place beside `owl`. Ties go to the
    // earlier place in the order right, left, above, below, the corners, then along the sides, so a
    // clear bubble keeps its side.
    static engine::Vector2 shift(const engine::Rect& bubble, const engine::Rect& owl,
                                 const engine::Rect& screen, std::span<const Obstacle> obstacles);
    // Where the owl and his bubble go, as shifts in screen pixels: the owl's from the place his step
    // gave him (his own place, or up to three times his size away on the screen), the bubble's beside him
    // after it moved with him. His own place is kept whenever it and a side of it hide nothing.
    struct Places {
        engine::Vector2 owl;
        engine::Vector2 bubble;
        // What the two hide there.
        float cost = 0;
    };
    static Places place(const engine::Rect& owl, const engine::Rect& bubble, const engine::Rect& screen,
                        std::span<const Obstacle> obstacles);
    // The shift that brings `rect` inside `screen` (as far as it fits).
    static engine::Vector2 intoScreen(const engine::Rect& rect, const engine::Rect& screen);
};

} // namespace paw
