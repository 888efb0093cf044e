#pragma once

#include "platform/window/FontLibrary.hpp"
#include "platform/window/LruCache.hpp"
#include "platform/window/SdlHandles.hpp"
#include "platform/window/TextLayout.hpp"

#include "engine/math/Math.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace paw::engine {
class Text;
}

namespace paw::platform {

// Draws labels with SDL_ttf. Each string is rendered once per size, style and colour and kept in
// a bounded cache. The colour is in the pixels rather than a tint of white ones: SDL's software
// renderer blends a tinted texture several times slower.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFolder = FontLibrary::kFolder);

    // A label in its box (SDL pixels): `scale` turns its sizes into pixels, `tint` multiplies its
    // colours (the pressed look).
    void draw(const engine::Text& text, const SDL_FRect& box, float scale, engine::Color tint);
    // The pixels a label in its box may cover, its box among them: its words may run past it.
    SDL_FRect reachOf(const engine::Text& text, const SDL_FRect& box, float scale);
    // One line centred in the box and clipped to it.
    void drawCentred(const std::string& text, const SDL_FRect& box, int pixelSize, engine::Color color);
    // The pixels one line of text is wide at a size; 0 without a font.
    int lineWidth(const std::string& text, int pixelSize);

    // The largest size from min to max at which the lines fit the box; min when none does.
    int bestFitSize(const std::vector<StyledRun>& runs, const SDL_FRect& box, int minSize, int maxSize,
                    float scale);
    std::vector<LaidOutLine> layout(const std::vector<StyledRun>& runs, int pixelSize, float wrapWidth);

    // A label's lines in a box at a scale, and the pixel size they were laid out at. They are
    // parsed, fitted and laid out once, and again only when the label's string or sizes, the box
    // or the scale change.
    struct LabelLayout {
        uint64_t revision = 0;
        float width = 0;
        float height = 0;
        float scale = 0;
        int pixels = 0;
        std::vector<LaidOutLine> lines;
    };
    const LabelLayout& layoutOf(const engine::Text& text, const SDL_FRect& box, float scale);
    // How many label layouts were made, for the tests of the cache.
    size_t layoutsMade() const { return layoutsMade_; }
    int lineSkip(int pixelSize) { return fonts_.lineSkip(FontLibrary::keyFor(pixelSize, {})); }
    static int pixelSize(int uiSize, float scale);

private:
    struct Rendered {
        SdlTexture texture;
        int width = 0;
        int height = 0;
    };
    // Null when the string draws nothing (no font, or only blanks).
    const Rendered* rendered(const std::string& text, const FontKey& key, engine::Color color);
    void drawLines(const std::vector<LaidOutLine>& lines, const engine::Text& text, const SDL_FRect& box,
                   int pixelSize, int outline, engine::Color tint);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    LruCache<std::tuple<std::string, FontKey, std::uint32_t>, Rendered> textures_; // rgba
    LruCache<const engine::Text*, LabelLayout> layouts_;
    size_t layoutsMade_ = 0;
};

} // namespace paw::platform
