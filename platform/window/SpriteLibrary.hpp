#pragma once

#include "platform/window/SdlHandles.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace paw::platform {

// Sprite images from the packaged assets, each loaded on first use and kept, as are the names
// that have no file, so the disk is asked once per name, until memory runs short.
class SpriteLibrary {
public:
    SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path assets);

    // <assets>/Sprites/<name>.png, else <assets>/<name>.png; null when neither loads. A picture
    // name (PictureSprites) is the device's picture of that name, made again when it changed.
    SDL_Texture* texture(const std::string& name);
    // Whether the loaded picture of that name has no transparent pixel; never a device's picture.
    bool opaque(const std::string& name) const;

    // A new frame is being drawn.
    void beginFrame() { ++frame_; }
    // Lets go of every texture the frame being drawn (or the last one) did not ask for; the names let go.
    std::vector<std::string> dropUnused();

private:
    SDL_Texture* picture(const std::string& name);

    struct Made {
        SdlTexture texture;
        std::uint64_t version = 0;
        std::uint64_t frame = 0;
    };
    std::map<std::string, Made, std::less<>> pictures_;
    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    std::uint64_t frame_ = 0;
    struct Loaded {
        SdlTexture texture;
        bool opaque = false;
        std::uint64_t frame = 0;
    };
    std::map<std::string, Loaded, std::less<>> textures_;
};

} // namespace paw::platform
