#include "platform/window/SpriteLibrary.hpp"

#include "platform/device/Device.hpp"
#include "platform/window/PictureSprites.hpp"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)) {}

SDL_Texture* SpriteLibrary::texture(const std::string& name) {
    if (PictureSprites::isPictureName(name)) return picture(name);
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    SdlTexture loaded;
    for (const std::filesystem::path& file :
         {assets_ / "Sprites" / (name + ".png"), assets_ / (name + ".png")}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        loaded.reset(IMG_LoadTexture(renderer_, file.string().c_str()));
        if (!loaded)
            spdlog::warn("SpriteLibrary.texture: cannot load {} ({})", file.string(), IMG_GetError());
        break;
    }
    return textures_.emplace(name, std::move(loaded)).first->second.get();
}

SDL_Texture* SpriteLibrary::picture(const std::string& name) {
    const PictureSprites* held = Device::exists() ? &Device::instance().pictures : nullptr;
    const Screenshot* shown = held ? held->find(name) : nullptr;
    if (!shown) {
        pictures_.erase(name);
        return nullptr;
    }
    Made& made = pictures_[name];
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
    }
    made.version = held->version(name);
    return made.texture.get();
}

} // namespace paw::platform
