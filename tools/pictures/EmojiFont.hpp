#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace paw::pictures {

// The colour emoji font's pictograms as premultiplied ARGB pixels at the font's own bitmap size,
// read once up front so that pictures can be drawn on many threads.
class EmojiFont {
public:
    struct Glyph {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };

    // Reads the glyph of every code point; `error` says what failed.
    EmojiFont(const std::filesystem::path& font, const std::vector<char32_t>& codePoints, std::string& error);

    // Null when the font has no such pictogram.
    const Glyph* glyph(char32_t codePoint) const;

private:
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace paw::pictures
