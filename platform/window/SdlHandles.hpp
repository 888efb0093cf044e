#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace paw::platform {

// Owning handles for SDL's objects, so every texture, surface and font is freed exactly once.
struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlFont = std::unique_ptr<TTF_Font, SdlDeleter>;

} // namespace paw::platform
