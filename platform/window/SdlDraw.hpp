#pragma once

#include "engine/math/Math.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace paw::platform {

// Small conversions between the engine's values and SDL's drawing calls.

inline Uint8 colorByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

inline engine::Color tinted(engine::Color c, engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

inline void setDrawColor(SDL_Renderer* renderer, engine::Color c) {
    SDL_SetRenderDrawColor(renderer, colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a));
}

inline void setTextureTint(SDL_Texture* texture, engine::Color c) {
    SDL_SetTextureColorMod(texture, colorByte(c.r), colorByte(c.g), colorByte(c.b));
    SDL_SetTextureAlphaMod(texture, colorByte(c.a));
}

// A box of one colour. With `straight`, an opaque one is written without blending: the same
// pixels for far less work.
inline void fillBox(SDL_Renderer* renderer, const SDL_FRect& box, engine::Color c, bool straight) {
    setDrawColor(renderer, c);
    SDL_BlendMode frame = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &frame);
    const bool unblended = straight && colorByte(c.a) == 255;
    if (unblended) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer, &box);
    if (unblended) SDL_SetRenderDrawBlendMode(renderer, frame);
}

// The part both boxes share; empty (zero width or height) when they do not meet.
inline SDL_FRect overlap(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - left),
            std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - top)};
}

// The whole pixels a clip of that box keeps.
inline SDL_Rect clipPixels(const SDL_FRect& box) {
    const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
    return {left, top, static_cast<int>(std::lround(box.x + box.w)) - left,
            static_cast<int>(std::lround(box.y + box.h)) - top};
}

// Screen points run from the bottom-left, SDL's pixels from the top-left.
inline SDL_FRect sdlRect(engine::Vector2 lo, engine::Vector2 hi, int screenHeight) {
    return {lo.x, static_cast<float>(screenHeight) - hi.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace paw::platform
