/*
 * Resolves a sprite name to an SDL texture through two caches, one for image files and one for the
 * device's pictures, and stamps the entry with the current frame number at each request.
 * dropUnused() compares those stamps with the frame counter, so beginFrame() has to run before a
 * frame's requests. The maps own the textures; callers get plain pointers that last only while the
 * entry keeps that texture.
 */
#include "platform/window/SpriteLibrary.hpp"

#include "platform/device/Device.hpp"
#include "platform/window/PictureSprites.hpp"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {
bool everyPixelOpaque(SDL_Surface* surface) {
    // With neither an alpha channel nor a colour key the surface counts as opaque, and the
    // conversion and pixel scan are skipped.
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && SDL_HasColorKey(surface) == SDL_FALSE) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // False is the answer that costs least when wrong: the picture is blended instead of copied
    // over what lies beneath.
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        // RGBA32 is R, G, B, A in byte order on any machine, so the alpha of pixel 2 is byte 11 of
        // its row.
        for (int x = 0; x < rgba->w && opaque; ++x)
            opaque = row[4 * x + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
} // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)) {}

SDL_Texture* SpriteLibrary::texture(const std::string& name) {
    if (PictureSprites::isPictureName(name)) return picture(name);
    if (auto it = textures_.find(name); it != textures_.end()) {
        it->second.frame = frame_;
        return it->second.texture.get();
    }
    Loaded loaded;
    loaded.frame = frame_;
    for (const std::filesystem::path& file :
         {assets_ / "Sprites" / (name + ".png"), assets_ / (name + ".png")}) {
        std::error_code error;
        // The error_code overload keeps a missing file from throwing. The first regular file found
        // ends the search, whether or not it loads.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        // Read as pixels first, to learn whether the picture hides what is under it.
        if (SDL_Surface* pixels = IMG_Load(file.string().c_str())) {
            loaded.opaque = everyPixelOpaque(pixels);
            loaded.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels));
            SDL_FreeSurface(pixels);
        }
        if (!loaded.texture)
            spdlog::warn("SpriteLibrary.texture: cannot load {} ({})", file.string(), IMG_GetError());
        break;
    }
    // Stored even with a null texture, which is how a failed name is remembered until dropUnused()
    // removes it.
    return textures_.emplace(name, std::move(loaded)).first->second.texture.get();
}

// Loads nothing itself, so texture() must have been called for the name first; until then the
// answer is false.
bool SpriteLibrary::opaque(const std::string& name) const {
    auto it = textures_.find(name);
    return it != textures_.end() && it->second.texture && it->second.opaque;
}

std::vector<std::string> SpriteLibrary::dropUnused() {
    std::vector<std::string> dropped;
    const auto drop = [&](auto& held) {
        std::erase_if(held, [&](const auto& entry) {
            // With frame_ at 7, an entry stamped 7 stays and one stamped 6 goes.
            if (entry.second.frame == frame_) return false;
            dropped.push_back(entry.first);
            return true;
        });
    };
    drop(textures_);
    drop(pictures_);
    return dropped;
}

SDL_Texture* SpriteLibrary::picture(const std::string& name) {
    const PictureSprites* held = Device::exists() ? &Device::instance().pictures : nullptr;
    const Screenshot* shown = held ? held->find(name) : nullptr;
    if (!shown) {
        // A picture the device no longer has gives up its texture at once, without waiting for
        // dropUnused().
        pictures_.erase(name);
        return nullptr;
    }
    Made& made = pictures_[name];
    // Stamped before the version check, so an unchanged picture also counts as used in this frame.
    made.frame = frame_;
    // Made once per version, so a picture that fails is not tried again every frame.
    if (made.version == held->version(name)) return made.texture.get();
    made.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         shown->width(), shown->height()));
    if (!made.texture ||
        SDL_UpdateTexture(made.texture.get(), nullptr, shown->rgba(), 4 * shown->width()) != 0) {
        spdlog::warn("SpriteLibrary.picture: cannot make a texture of {} ({})", name, SDL_GetError());
        made.texture.reset();
    } else {
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture.get(), held->filter(name) == PictureSprites::Filter::Bilinear
                                                        ? SDL_ScaleModeLinear
                                                        : SDL_ScaleModeNearest);
    }
    made.version = held->version(name);
    return made.texture.get();
}

} // namespace paw::platform
