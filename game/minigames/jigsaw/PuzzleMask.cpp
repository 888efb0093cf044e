/*
 * Flips, resizes, turns and combines pictures pixel by pixel. The two FromBottom functions
 * translate a y counted from the bottom into the stored rows, which run from the top.
 * putFromBottom writes into the picture it is given, while the others leave their input alone and
 * return a new one.
 */
#include "game/minigames/jigsaw/PuzzleMask.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paw::jigsaw {

using platform::Screenshot;

Screenshot blockFromBottom(const Screenshot& picture, int x, int y, int width, int height) {
    // In a picture 100 high, a block 10 high at y 0 starts at row 90 from the top.
    return picture.block(x, picture.height() - y - height, width, height);
}

void putFromBottom(Screenshot& picture, const Screenshot& block, int x, int y) {
    picture.putBlock(block, x, picture.height() - y - block.height());
}

Screenshot resizedMask(const Screenshot& mask, int width, int height) {
    Screenshot out = Screenshot::filled(width, height, {0, 0, 0, 0});
    const int sw = mask.width(), sh = mask.height();
    // The source span around a destination pixel, from the bottom as the filter is defined.
    auto span = [](int d, int size, int sourceSize) {
        // The span is centred on the pixel's lower edge, not its middle. Shrinking 10 to 5, pixel
        // 1 gets at 2 and half 1, so it covers source pixels 1 and 2; pixel 0 is cut off at the
        // border and covers only source pixel 0. The end is exclusive.
        const float at = static_cast<float>(d) / static_cast<float>(size) * static_cast<float>(sourceSize);
        const float half = static_cast<float>(sourceSize) / (2.0f * static_cast<float>(size));
        return std::array<int, 2>{std::max(static_cast<int>(std::floor(at - half)), 0),
                                  std::min(static_cast<int>(std::ceil(at + half)), sourceSize)};
    };
    std::vector<std::array<int, 2>> columns;
    for (int dx = 0; dx < out.width(); ++dx)
        columns.push_back(span(dx, out.width(), sw));
    for (int dy = 0; dy < out.height(); ++dy) {
        const auto rows = span(dy, out.height(), sh);
        for (int dx = 0; dx < out.width(); ++dx) {
            const auto& cols = columns[size_t(dx)];
            // An empty span, as from a mask without pixels, leaves the pixel clear and keeps count
            // from being a zero divisor.
            if (rows[1] <= rows[0] || cols[1] <= cols[0]) continue;
            // 32 bits hold the sums of a mask of up to 4096 x 4096; four at a time add as one.
            std::array<std::uint32_t, 4> sum{};
            const std::uint32_t count = std::uint32_t(rows[1] - rows[0]) * std::uint32_t(cols[1] - cols[0]);
            for (int sy = rows[0]; sy < rows[1]; ++sy) {
                // sy counts from the bottom, so source row 0 is the last stored row.
                const std::uint8_t* p = mask.rgba() + 4 * (size_t(sh - 1 - sy) * size_t(sw) + size_t(cols[0]));
                for (int sx = cols[0]; sx < cols[1]; ++sx, p += 4) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    sum[3] += p[3];
                }
            }
            // Exactly half opaque counts as opaque.
            const bool opaque = 2 * std::uint64_t(sum[3]) >= std::uint64_t(count) * 255;
            // Colours are averaged and rounded down, but alpha is only ever 0 or 255. With two of
            // four source pixels opaque, 2 * 510 reaches 4 * 255, so the result is opaque.
            out.setPixel(
                dx, out.height() - 1 - dy,
                {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                 static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(opaque ? 255 : 0)});
        }
    }
    return out;
}

Screenshot turned(const Screenshot& picture, int quarterTurns) {
    // The remainder keeps its sign in C++: -1 becomes -1, then 3, which is three clockwise turns.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0) return picture;
    const int w = picture.width(), h = picture.height();
    const bool swap = turns % 2 == 1;
    // An odd number of quarter turns swaps width and height.
    Screenshot out = Screenshot::filled(swap ? h : w, swap ? w : h, {0, 0, 0, 0});
    const std::uint8_t* p = picture.rgba();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            // Rows from the top: a clockwise turn takes (x, y) to (h - 1 - y, x).
            const int tx = turns == 1 ? h - 1 - y : turns == 2 ? w - 1 - x : y;
            // Three turns take (x, y) to (y, w - 1 - x): in a picture 4 wide, the top left pixel
            // goes to row 3, the lower left corner.
            const int ty = turns == 1 ? x : turns == 2 ? h - 1 - y : w - 1 - x;
            out.setPixel(tx, ty, {p[0], p[1], p[2], p[3]});
        }
    return out;
}

Screenshot inverted(const Screenshot& mask) {
    Screenshot out = mask;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            auto p = out.pixel(x, y);
            p[3] = static_cast<std::uint8_t>(255 - p[3]);
            out.setPixel(x, y, p);
        }
    return out;
}

// Both are matched from their top left corners. Where the shape is smaller than the picture, the
// rest counts as clear.
Screenshot shownThrough(const PuzzleSprite& picture, const Screenshot& shape) {
    Screenshot out = Screenshot::filled(picture.width(), picture.height(), {0, 0, 0, 0});
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const std::uint8_t* p = picture.pixelAddress(x, y);
            // A rectangle may reach past its texture; those pixels stay clear.
            if (!p) continue;
            const unsigned a = x < shape.width() && y < shape.height() ? shape.pixel(x, y)[3] : 0;
            // The alphas multiply, so an opaque shape keeps the picture's own: 200 * 255 / 255 is
            // 200.
            out.setPixel(x, y, {p[0], p[1], p[2], static_cast<std::uint8_t>(p[3] * a / 255)});
        }
    return out;
}

} // namespace paw::jigsaw
