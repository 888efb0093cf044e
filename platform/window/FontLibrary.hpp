#pragma once

#include "platform/window/LruCache.hpp"
#include "platform/window/SdlHandles.hpp"
#include "platform/window/TextStyle.hpp"

#include "engine/math/StringHash.hpp"

#include <compare>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace paw::platform {

// What a font object is opened for: the outline is part of it because SDL_ttf renders outlines
// from the font's own setting.
struct FontKey {
    int pixelSize = 14;
    bool bold = false;
    bool italic = false;
    int outline = 0; // pixels
    auto operator<=>(const FontKey&) const = default;
};

// The DejaVu faces at the sizes asked for, opened once each while they stay in use.
class FontLibrary {
public:
    static constexpr std::string_view kFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontLibrary(std::filesystem::path folder = kFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null (logged once) when the face cannot be opened. Valid until the next call.
    TTF_Font* font(const FontKey& key);
    static FontKey keyFor(int pixelSize, const TextStyle& style, int outline = 0);

    // Pixels of one line of text; 0 without a font. Remembered per face and size: layouts measure
    // the same words and spaces over and over.
    int width(std::string_view text, const FontKey& key);
    int lineSkip(const FontKey& key);

private:
    std::filesystem::path folder_;
    bool started_;
    bool toldMissing_ = false;
    LruCache<FontKey, SdlFont> fonts_;
    using Widths = std::unordered_map<std::string, int, engine::StringHash, std::equal_to<>>;
    std::map<FontKey, Widths> widths_;
};

} // namespace paw::platform
