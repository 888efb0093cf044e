/*
 * Opens a font with FreeType, loads the requested code points and copies their colour bitmaps into
 * a map, then closes FreeType before the constructor returns. Later lookups read that map and need
 * no font handle, and a failed start or open leaves it empty with the reason in `error`.
 */
#include "tools/pictures/EmojiFont.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace paw::pictures {

EmojiFont::EmojiFont(const std::filesystem::path& font, const std::vector<char32_t>& codePoints,
                     std::string& error) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "cannot start FreeType";
        return;
    }
    if (FT_New_Face(library, font.string().c_str(), 0, &face) != 0) {
        error = "cannot read the emoji font " + font.string();
        FT_Done_FreeType(library);
        return;
    }
    // The colour font holds bitmaps of one size only; the pictures scale them.
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
    for (char32_t c : codePoints) {
        FT_UInt index = FT_Get_Char_Index(face, c);
        // Index 0 means the font lacks the character. A skipped code point sets no error here;
        // glyph() returns null for it later.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) continue;
        Glyph glyph;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.height);
        // FreeType's BGRA is premultiplied, as cairo's ARGB32 is in a little-endian word.
        for (int y = 0; y < glyph.height; ++y)
            std::memcpy(&glyph.pixels[static_cast<size_t>(y) * glyph.width], bitmap.buffer + y * bitmap.pitch,
                        static_cast<size_t>(glyph.width) * 4);
        glyphs_.emplace(c, std::move(glyph));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

const EmojiFont::Glyph* EmojiFont::glyph(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

} // namespace paw::pictures
