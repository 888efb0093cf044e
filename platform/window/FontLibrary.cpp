#include "platform/window/FontLibrary.hpp"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>

namespace paw::platform {

namespace {
// Best fit tries many sizes of a few faces; this keeps them all.
constexpr size_t kOpenFonts = 96;
// Words remembered per face and size before that face's list starts again.
constexpr size_t kWidthsPerFont = 4096;

const char* faceFile(const FontKey& key) {
    if (key.bold && key.italic) return "DejaVuSans-BoldOblique.ttf";
    if (key.bold) return "DejaVuSans-Bold.ttf";
    if (key.italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}
} // namespace

FontLibrary::FontLibrary(std::filesystem::path folder)
    : folder_(std::move(folder)), started_(TTF_Init() == 0), fonts_(kOpenFonts) {
    if (!started_)
        spdlog::error("FontLibrary.FontLibrary: no font engine ({}); texts are not drawn", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    fonts_.clear(); // before the font engine goes
    if (started_) TTF_Quit();
}

FontKey FontLibrary::keyFor(int pixelSize, const TextStyle& style, int outline) {
    return {pixelSize, style.bold, style.italic, outline};
}

TTF_Font* FontLibrary::font(const FontKey& key) {
    if (!started_ || key.pixelSize <= 0) return nullptr;
    if (SdlFont* open = fonts_.find(key)) return open->get();
    const std::string path = (folder_ / faceFile(key)).string();
    SdlFont opened(TTF_OpenFont(path.c_str(), key.pixelSize));
    if (opened)
        TTF_SetFontOutline(opened.get(), key.outline);
    else if (!std::exchange(toldMissing_, true))
        spdlog::error("FontLibrary.font: cannot open {} ({}); texts are not drawn", path, TTF_GetError());
    // A face that failed stays cached as null, so it is not tried again every frame.
    return fonts_.insert(key, std::move(opened)).get();
}

int FontLibrary::width(std::string_view text, const FontKey& key) {
    if (text.empty()) return 0;
    Widths& known = widths_[key];
    if (auto it = known.find(text); it != known.end()) return it->second;
    TTF_Font* f = font(key);
    int w = 0, h = 0;
    if (!f) return 0; // not remembered: the face may open later
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) w = 0;
    if (known.size() >= kWidthsPerFont) known.clear();
    known.emplace(text, w);
    return w;
}

int FontLibrary::lineSkip(const FontKey& key) {
    TTF_Font* f = font(key);
    return f ? TTF_FontLineSkip(f) : 0;
}

} // namespace paw::platform
