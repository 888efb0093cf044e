#pragma once

#include "engine/math/Math.hpp"
#include "platform/window/Screenshot.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace paw {

// A rectangle of a picture made while the game runs, with where its object sits on it and how
// large it shows. Sprites cut from one picture share its pixels rather than copy them.
struct PuzzleSprite {
    std::shared_ptr<const platform::Screenshot> texture;
    // The rectangle on the texture, its lower left corner (x, y) counted from the texture's.
    int x = 0, y = 0, w = 0, h = 0;
    // (0, 0) is the lower left corner, (1, 1) the upper right.
    engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The whole picture.
    static PuzzleSprite whole(platform::Screenshot picture, engine::Vector2 pivot, float pixelsPerUnit);
    // The `width` x `height` rectangle of this one whose lower left corner is (left, bottom) of it.
    PuzzleSprite part(int left, int bottom, int width, int height, engine::Vector2 partPivot) const;

    explicit operator bool() const { return texture != nullptr; }
    int width() const { return w; }
    int height() const { return h; }
    engine::Vector2 worldSize() const {
        return {static_cast<float>(w) / pixelsPerUnit, static_cast<float>(h) / pixelsPerUnit};
    }
    // The rectangle as a picture of its own (empty without a texture).
    platform::Screenshot copy() const;
    // R, G, B, A of the pixel `px` from the left and `py` from the top; clear off the texture.
    std::array<std::uint8_t, 4> pixel(int px, int py) const;
    // Where that pixel is held; null off the texture.
    const std::uint8_t* pixelAddress(int px, int py) const;
};

} // namespace paw
