#include "platform/window/ScaledSprites.hpp"

namespace paw::platform {

namespace {
// A copy bigger than this costs more memory than its scaling costs time.
constexpr int kMostPixels = 1024 * 1024;
// Sizes kept for one name: a picture is rarely shown at more at once.
constexpr size_t kSizesKept = 3;
} // namespace

SDL_Texture* ScaledSprites::at(const std::string& name, SDL_Texture* original, int w, int h) {
    if (w <= 0 || h <= 0 || w * h > kMostPixels) return nullptr;
    auto it = held_.find(name);
    if (it == held_.end()) it = held_.emplace(name, Held{}).first;
    Held& held = it->second;
    for (const Copy& copy : held.copies)
        if (copy.w == w && copy.h == h) return copy.texture.get();
    const bool settled = held.askedW == w && held.askedH == h;
    held.askedW = w;
    held.askedH = h;
    if (!settled) return nullptr;
    SdlTexture made = scale(original, w, h);
    if (!made) return nullptr;
    if (held.copies.size() >= kSizesKept) held.copies.erase(held.copies.begin());
    held.copies.push_back({std::move(made), w, h});
    return held.copies.back().texture.get();
}

SdlTexture ScaledSprites::scale(SDL_Texture* original, int w, int h) {
    SdlTexture copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) return copy;
    // Drawing into the copy must leave the frame's own target, viewport and clip as they were.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(original, &r, &g, &b);
    SDL_GetTextureAlphaMod(original, &a);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(original, &blend);
    SDL_ScaleMode sampling;
    SDL_GetTextureScaleMode(original, &sampling);
    bool made = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The picture's own pixels, alpha and all, untinted.
        SDL_SetTextureColorMod(original, 255, 255, 255);
        SDL_SetTextureAlphaMod(original, 255);
        SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(original, SDL_ScaleModeLinear);
        made = SDL_RenderCopy(renderer_, original, nullptr, nullptr) == 0;
        SDL_SetTextureScaleMode(original, sampling);
        SDL_SetTextureBlendMode(original, blend);
        SDL_SetTextureColorMod(original, r, g, b);
        SDL_SetTextureAlphaMod(original, a);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

} // namespace paw::platform
