/*
 * Loads sprite textures by name and keeps each result in a map, failures included.
 */
#include "platform/SpriteLibrary.hpp"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)) {}

SDL_Texture* SpriteLibrary::texture(const std::string& name) {
    // A hit may be null: that name was tried before and is not tried again.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    SdlTexture loaded;
    for (const std::filesystem::path& file :
         {assets_ / "Sprites" / (name + ".png"), assets_ / (name + ".png")}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        loaded.reset(IMG_LoadTexture(renderer_, file.string().c_str()));
        if (!loaded)
            spdlog::warn("SpriteLibrary.texture: cannot load {} ({})", file.string(), IMG_GetError());
        // The first file that exists decides; if it fails to load, the second path is not tried.
        break;
    }
    return textures_.emplace(name, std::move(loaded)).first->second.get();
}

} // namespace paw::platform
