#pragma once

#include "platform/SdlHandles.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace paw::platform {

// Sprite images from the packaged assets, each loaded on first use and kept, as are the names
// that have no file, so the disk is asked once per name.
class SpriteLibrary {
public:
    SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path assets);

    // <assets>/Sprites/<name>.png, else <assets>/<name>.png; null when neither loads.
    SDL_Texture* texture(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    std::map<std::string, SdlTexture, std::less<>> textures_;
};

} // namespace paw::platform
