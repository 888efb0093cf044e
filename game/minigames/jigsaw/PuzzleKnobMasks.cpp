/*
 * Makes a knob picture and its inverse for each of the four sides and keeps the finished sets by
 * size. A mask with other pixels drops all sets, so a reference from masksFor holds only until
 * then.
 */
#include "game/minigames/jigsaw/PuzzleKnobMasks.hpp"

#include "game/minigames/jigsaw/PuzzleMask.hpp"

#include <algorithm>

namespace paw {

namespace {
using platform::Screenshot;

// The mask points right; a quarter turn counter-clockwise points it up.
constexpr std::array<int, 4> kTurns{-1, 1, 2, 0}; // by PuzzleSide: up, down, left, right

std::array<Screenshot, 4> knobsOf(const Screenshot& mask, int width, int height) {
    auto knob = [&](PuzzleSide side) {
        // Turned before resizing, so width and height are those of the finished knob even where
        // the turn swaps the sides.
        return jigsaw::resizedMask(jigsaw::turned(mask, kTurns[static_cast<size_t>(side)]), width, height);
    };
    return {knob(PuzzleSide::Top), knob(PuzzleSide::Bottom), knob(PuzzleSide::Left), knob(PuzzleSide::Right)};
}

bool samePixels(const Screenshot& a, const Screenshot& b) {
    // The sizes go first, since std::equal reads as many bytes from b as a has.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.rgba(), a.rgba() + 4 * size_t(a.width()) * size_t(a.height()), b.rgba());
}
} // namespace

// hole_ is built from knob_, so knob_ must stay declared before it.
PuzzleKnobMasks::PuzzleKnobMasks(const Screenshot& mask, int width, int height)
    : width_(width), height_(height), knob_(knobsOf(mask, width, height)),
      hole_{jigsaw::inverted(knob_[0]), jigsaw::inverted(knob_[1]), jigsaw::inverted(knob_[2]),
            jigsaw::inverted(knob_[3])} {}

const PuzzleKnobMasks& PuzzleKnobMaskCache::masksFor(const Screenshot& mask, int width, int height) {
    if (!mask_ || !samePixels(*mask_, mask)) {
        mask_ = mask;
        made_.clear();
    }
    for (const auto& masks : made_)
        if (masks->width() == width && masks->height() == height) return *masks;
    // Held by pointer, so references given out earlier survive when the vector grows.
    made_.push_back(std::make_unique<PuzzleKnobMasks>(mask, width, height));
    return *made_.back();
}

} // namespace paw
