#pragma once

#include "game/minigames/jigsaw/PuzzleSprite.hpp"
#include "platform/window/Screenshot.hpp"

namespace paw::jigsaw {

// Pixel work on the knob mask and the pieces. Places are counted from the lower left corner, as
// the cutting is described; the pictures hold their rows from the top.

// The block of `width` x `height` whose lower left pixel is (x, y).
platform::Screenshot blockFromBottom(const platform::Screenshot& picture, int x, int y, int width,
                                     int height);
// Writes `block` with its lower left pixel at (x, y).
void putFromBottom(platform::Screenshot& picture, const platform::Screenshot& block, int x, int y);

// Box-filtered to `width` x `height`; a pixel is opaque when at least half of what it covers is.
platform::Screenshot resizedMask(const platform::Screenshot& mask, int width, int height);
// Quarter turns clockwise on screen; negative turns go counter-clockwise.
platform::Screenshot turned(const platform::Screenshot& picture, int quarterTurns);
// Alpha becomes 1 - alpha, colour unchanged.
platform::Screenshot inverted(const platform::Screenshot& mask);
// The picture only where the shape is opaque: what the piece material shows.
platform::Screenshot shownThrough(const PuzzleSprite& picture, const platform::Screenshot& shape);

} // namespace paw::jigsaw
