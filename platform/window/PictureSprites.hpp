#pragma once

#include "platform/window/Screenshot.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace paw::platform {

// Pictures the game makes while it runs (a photo read from a file, the screen it captured), shown
// by sprite name like the packaged images. The window makes a texture of each when it changes.
class PictureSprites {
public:
    // Sprite names that start with it are looked up here, never on the disk.
    static constexpr std::string_view prefix = "picture:";
    static bool isPictureName(std::string_view sprite) { return sprite.starts_with(prefix); }

    // How a picture is sampled when it shows larger or smaller than its pixels.
    enum class Filter { Point, Bilinear };

    void put(std::string_view name, Screenshot picture, Filter filter = Filter::Point);
    void remove(std::string_view name);
    // Null when nothing of that name is held.
    const Screenshot* find(std::string_view name) const;
    // Changes with every put of the name, so a texture made of an older picture is made again.
    std::uint64_t version(std::string_view name) const;
    // Point when nothing of that name is held.
    Filter filter(std::string_view name) const;

private:
    struct Entry {
        Screenshot picture;
        std::uint64_t version;
        Filter filter;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t next_ = 1;
};

} // namespace paw::platform
