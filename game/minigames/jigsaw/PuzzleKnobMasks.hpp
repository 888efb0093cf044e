#pragma once

#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "platform/window/Screenshot.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace paw {

// The knob mask turned to each side at the knob's size, and its inverse that cuts the holes.
class PuzzleKnobMasks {
public:
    PuzzleKnobMasks(const platform::Screenshot& mask, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const platform::Screenshot& of(PuzzleSide side) const { return knob_[static_cast<size_t>(side)]; }
    const platform::Screenshot& holeOf(PuzzleSide side) const { return hole_[static_cast<size_t>(side)]; }

private:
    int width_, height_;
    std::array<platform::Screenshot, 4> knob_, hole_;
};

// The knob masks made so far in this game: a difficulty cuts the same size every time, and making
// them again cost a quarter of each cut.
class PuzzleKnobMaskCache {
public:
    // Kept until a different mask comes.
    const PuzzleKnobMasks& masksFor(const platform::Screenshot& mask, int width, int height);

private:
    std::optional<platform::Screenshot> mask_;
    std::vector<std::unique_ptr<PuzzleKnobMasks>> made_;
};

} // namespace paw
