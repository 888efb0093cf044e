#pragma once

#include "engine/math/Math.hpp"
#include "platform/window/Screenshot.hpp"

#include <optional>

namespace paw {

// A picture made while the game runs, with where its object sits on it and how large it shows.
struct PuzzleSprite {
    std::optional<platform::Screenshot> pixels;
    // (0, 0) is the lower left corner, (1, 1) the upper right.
    engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    explicit operator bool() const { return pixels.has_value(); }
    int width() const { return pixels ? pixels->width() : 0; }
    int height() const { return pixels ? pixels->height() : 0; }
    engine::Vector2 worldSize() const {
        return {static_cast<float>(width()) / pixelsPerUnit, static_cast<float>(height()) / pixelsPerUnit};
    }
};

} // namespace paw
