#pragma once

#include "platform/FontLibrary.hpp"
#include "platform/LruCache.hpp"
#include "platform/SdlHandles.hpp"
#include "platform/TextLayout.hpp"

#include "engine/Math.hpp"

#include <string>
#include <utility>
#include <vector>

namespace paw::engine {
class Text;
}

namespace paw::platform {

// Draws labels with SDL_ttf. Each string is rendered once in white per size and style and kept
// in a bounded cache; colours are applied as a tint when drawn, so a colour change costs nothing.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFolder = FontLibrary::kFolder);

    // A label in its box (SDL pixels): `scale` turns its sizes into pixels, `tint` multiplies its
    // colours (the pressed look).
    void draw(const engine::Text& text, const SDL_FRect& box, float scale, engine::Color tint);
    // One line centred in the box and clipped to it.
    void drawCentred(const std::string& text, const SDL_FRect& box, int pixelSize, engine::Color color);

    // The largest size from min to max at which the lines fit the box; min when none does.
    int bestFitSize(const std::vector<StyledRun>& runs, const SDL_FRect& box, int minSize, int maxSize,
                    float scale);
    std::vector<LaidOutLine> layout(const std::vector<StyledRun>& runs, int pixelSize, float wrapWidth);
    int lineSkip(int pixelSize) { return fonts_.lineSkip(FontLibrary::keyFor(pixelSize, {})); }
    static int pixelSize(int uiSize, float scale);

private:
    struct Rendered {
        SdlTexture texture;
        int width = 0;
        int height = 0;
    };
    // Null when the string draws nothing (no font, or only blanks).
    const Rendered* rendered(const std::string& text, const FontKey& key);
    void drawLines(const std::vector<LaidOutLine>& lines, const engine::Text& text, const SDL_FRect& box,
                   int pixelSize, int outline, engine::Color tint);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    LruCache<std::pair<std::string, FontKey>, Rendered> textures_;
};

} // namespace paw::platform
