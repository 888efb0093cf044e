/*
 * Describes rectangles of a shared picture, so cutting a part copies no pixels until copy is
 * called. Rectangles count y from the texture's bottom, while pixel lookups count py from the top
 * of the rectangle and convert.
 */
#include "game/minigames/jigsaw/PuzzleSprite.hpp"

namespace paw {

PuzzleSprite PuzzleSprite::whole(platform::Screenshot picture, engine::Vector2 pivot, float pixelsPerUnit) {
    PuzzleSprite sprite;
    // The sizes are read before std::move gives the picture away.
    sprite.w = picture.width();
    sprite.h = picture.height();
    sprite.texture = std::make_shared<const platform::Screenshot>(std::move(picture));
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

PuzzleSprite PuzzleSprite::part(int left, int bottom, int width, int height, engine::Vector2 partPivot) const {
    PuzzleSprite sprite = *this;
    // Offsets add up, so a part of a part still lies on the same texture. Nothing is clipped: left
    // and bottom may be negative and reach outside this rectangle.
    sprite.x = x + left;
    sprite.y = y + bottom;
    sprite.w = width;
    sprite.h = height;
    sprite.pivot = partPivot;
    return sprite;
}

platform::Screenshot PuzzleSprite::copy() const {
    if (!texture) return platform::Screenshot::filled(1, 1, {0, 0, 0, 0});
    return texture->block(x, texture->height() - y - h, w, h);
}

// With y 20 and h 30 on a texture 100 high, py 0 is texture row 50 and py 29 is row 79.
const std::uint8_t* PuzzleSprite::pixelAddress(int px, int py) const {
    if (!texture) return nullptr;
    // Texture rows count from its top.
    const int tx = x + px, ty = texture->height() - (y + h) + py;
    // Only the texture's edges are tested, so a px beyond w reads the picture next to the
    // rectangle.
    if (tx < 0 || ty < 0 || tx >= texture->width() || ty >= texture->height()) return nullptr;
    return texture->rgba() + 4 * (static_cast<size_t>(ty) * static_cast<size_t>(texture->width()) +
                                  static_cast<size_t>(tx));
}

std::array<std::uint8_t, 4> PuzzleSprite::pixel(int px, int py) const {
    const std::uint8_t* p = pixelAddress(px, py);
    if (!p) return {0, 0, 0, 0};
    return {p[0], p[1], p[2], p[3]};
}

} // namespace paw
