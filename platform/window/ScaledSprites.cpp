#include "platform/window/ScaledSprites.hpp"

#include <utility>

namespace paw::platform {

namespace {
// A copy bigger than this costs more memory than its scaling costs time.
constexpr int kMostPixels = 1024 * 1024;
// Copies kept for one name: a picture is rarely shown at more sizes and tints at once.
constexpr size_t kCopiesKept = 3;

bool sameTint(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
} // namespace

const ScaledSprites::Copy* ScaledSprites::find(const std::string& name, int w, int h, SDL_Color tint) const {
    auto it = held_.find(name);
    if (it == held_.end()) return nullptr;
    for (const Copy& copy : it->second.copies)
        if (copy.w == w && copy.h == h && sameTint(copy.tint, tint)) return &copy;
    return nullptr;
}

ScaledSprites::Copy* ScaledSprites::find(const std::string& name, int w, int h, SDL_Color tint) {
    return const_cast<Copy*>(std::as_const(*this).find(name, w, h, tint));
}

bool ScaledSprites::holds(const std::string& name, int w, int h, SDL_Color tint) const {
    return find(name, w, h, tint) != nullptr;
}

SDL_Texture* ScaledSprites::keep(Held& held, SdlTexture made, int w, int h, SDL_Color tint) {
    if (!made) return nullptr;
    if (held.copies.size() >= kCopiesKept) held.copies.erase(held.copies.begin());
    held.copies.push_back({std::move(made), w, h, tint});
    return held.copies.back().texture.get();
}

SDL_Texture* ScaledSprites::at(const std::string& name, SDL_Texture* original, int w, int h) {
    if (w <= 0 || h <= 0 || w * h > kMostPixels) return nullptr;
    if (Copy* copy = find(name, w, h, kUntinted)) return copy->texture.get();
    Held& held = held_[name];
    const bool settled = held.askedW == w && held.askedH == h;
    held.askedW = w;
    held.askedH = h;
    if (!settled) return nullptr;
    return keep(held, redraw(original, w, h, SDL_ScaleModeLinear, kUntinted), w, h, kUntinted);
}

SDL_Texture* ScaledSprites::tinted(const std::string& name, SDL_Texture* original, int w, int h, SDL_Color tint) {
    if (sameTint(tint, kUntinted)) return at(name, original, w, h);
    if (Copy* copy = find(name, w, h, tint)) return copy->texture.get();
    SDL_Texture* plain = at(name, original, w, h);
    if (!plain) return nullptr;
    // One to one from the plain copy, so each pixel is tinted as a tinted copy of it would be.
    return keep(held_[name], redraw(plain, w, h, SDL_ScaleModeNearest, tint), w, h, tint);
}

SdlTexture ScaledSprites::redraw(SDL_Texture* original, int w, int h, SDL_ScaleMode sampling, SDL_Color tint) {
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
    SDL_ScaleMode own;
    SDL_GetTextureScaleMode(original, &own);
    bool made = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The picture's own pixels, alpha and all, in the tint asked for.
        SDL_SetTextureColorMod(original, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(original, 255);
        SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(original, sampling);
        made = SDL_RenderCopy(renderer_, original, nullptr, nullptr) == 0;
        SDL_SetTextureScaleMode(original, own);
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
