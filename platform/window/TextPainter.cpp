/*
 * Turns labels into wrapped lines and draws them as textures through SDL. Drawing and measuring a
 * label both start at layoutOf, which returns the kept lines or parses, fits and wraps the string
 * afresh. The lines then go segment by segment to rendered, which finds or makes one texture for
 * each string, font key and colour. Both paths place lines with the same two helpers, so the
 * measured reach agrees with what is drawn. Layouts and textures sit in separate caches, so a
 * layout reference stays good while its segments are being rendered.
 */
#include "platform/window/TextPainter.hpp"

#include "platform/window/RichText.hpp"
#include "platform/window/SdlDraw.hpp"

#include "engine/ui/Text.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw::platform {

namespace {
// Enough for every label of a busy screen and the sizes best fit tried on the way.
constexpr size_t kCachedTextures = 1024;
// Every label of a busy scene; a label that is gone ages out.
constexpr size_t kCachedLayouts = 1024;

// Offset of a block of `size` placed in `room` at column or row 0, 1 or 2 (start, middle, end).
float aligned(int place, float room, float size) {
    // Only the middle place is rounded, so 50 in a room of 101 starts at 26, not 25.5. A block
    // larger than its room gets a negative offset: 140 in 100 starts at -20 in the middle and at
    // -40 at the end.
    return place == 0 ? 0.0f : place == 1 ? std::round((room - size) / 2) : room - size;
}

// Where a label's first line starts, and each line's left edge.
float linesTop(const engine::Text& text, const SDL_FRect& box, int skip, size_t lines) {
    // The alignment's number is read as row times three plus column, so 5 means row 1, column 2:
    // middle height, right edge. The enum must keep its nine values in that order.
    return box.y + aligned(static_cast<int>(text.alignment()) / 3, box.h, static_cast<float>(skip * static_cast<int>(lines)));
}
float lineLeft(const engine::Text& text, const SDL_FRect& box, const LaidOutLine& line) {
    // Each line is aligned by its own width, so the lines of a centred label start at different
    // left edges.
    return box.x + aligned(static_cast<int>(text.alignment()) % 3, box.w, static_cast<float>(line.width));
}
} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : renderer_(renderer), fonts_(std::move(fontFolder)), textures_(kCachedTextures),
      layouts_(kCachedLayouts) {}

int TextPainter::pixelSize(int uiSize, float scale) {
    // Rounds to the nearest pixel but never below 1, so a tiny scale still gives a usable font
    // size: 14 at 1.5 is 21, and 10 at 0.04 is 1 rather than 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(uiSize) * scale)));
}

std::vector<LaidOutLine> TextPainter::layout(const std::vector<StyledRun>& runs, int pixels,
                                             float wrapWidth) {
    // The wrap width loses its fraction, so 99.8 wraps at 99. Each piece is measured with the key
    // of its own style, because bold or italic words differ in width from plain ones.
    return TextLayout::lay(runs, static_cast<int>(wrapWidth),
                           [&](std::string_view text, const TextStyle& style) {
                               return fonts_.width(text, FontLibrary::keyFor(pixels, style));
                           });
}

int TextPainter::bestFitSize(const std::vector<StyledRun>& runs, const SDL_FRect& box, int minSize,
                             int maxSize, float scale) {
    auto fits = [&](int size) {
        int pixels = pixelSize(size, scale);
        std::vector<LaidOutLine> lines = layout(runs, pixels, box.w);
        // Height alone is not enough: a line that wrapping could not bring inside the box must
        // fail the size as well.
        return static_cast<float>(lines.size()) * static_cast<float>(lineSkip(pixels)) <= box.h &&
               static_cast<float>(TextLayout::widest(lines)) <= box.w;
    };
    // Fitting only gets harder as the size grows, so the answer is found by halving.
    int best = minSize;
    // With 10 to 20 and sizes up to 13 fitting, it tries 15 (no), 12 (yes), 13 (yes), 14 (no) and
    // returns 13. A maximum below the minimum is raised to it, so one size is tried and the
    // minimum comes back.
    for (int lo = minSize, hi = std::max(minSize, maxSize); lo <= hi;) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Sizes and scale are compared exactly, and the box's position not at all, because the lines hold
// no screen position: a label that only moves keeps its layout. The reference points into the
// cache, so use it before asking for another label's layout, which may push this one out.
const TextPainter::LabelLayout& TextPainter::layoutOf(const engine::Text& text, const SDL_FRect& box,
                                                      float scale) {
    // The revision differs between any two labels, so a new label at a freed address misses too.
    if (const LabelLayout* cached = layouts_.find(&text);
        cached && cached->revision == text.layoutRevision() && cached->width == box.w &&
        cached->height == box.h && cached->scale == scale)
        return *cached;
    ++layoutsMade_;
    // Without rich text the whole string is one plain run, so a '<' in it is shown as typed.
    std::vector<StyledRun> runs =
        text.supportRichText() ? RichText::parse(text.text()) : std::vector{StyledRun{text.text(), {}}};
    // With best fit on, the label's own font size plays no part. The search returns just a size,
    // so the lines are laid out once more at that size below.
    int size = text.resizeTextForBestFit()
                   ? bestFitSize(runs, box, text.resizeTextMinSize(), text.resizeTextMaxSize(), scale)
                   : text.fontSize();
    int pixels = pixelSize(size, scale);
    return layouts_.insert(&text,
                           {text.layoutRevision(), box.w, box.h, scale, pixels, layout(runs, pixels, box.w)});
}

void TextPainter::draw(const engine::Text& text, const SDL_FRect& box, float scale, engine::Color tint) {
    if (text.text().empty()) return;
    const LabelLayout& laid = layoutOf(text, box, scale);
    // The outline goes down first so that the words cover its inner part. It is at least one pixel
    // thick and grows with the scale: 1.5 gives 2.
    if (text.outlineColor().a > 0)
        drawLines(laid.lines, text, box, laid.pixels, std::max(1, static_cast<int>(std::lround(scale))),
                  tint);
    drawLines(laid.lines, text, box, laid.pixels, 0, tint);
}

// Starts from the box and widens it to take in each line, then adds a margin on all sides. It must
// use the same layout and placing as draw, or words would be painted outside the area reported
// here.
SDL_FRect TextPainter::reachOf(const engine::Text& text, const SDL_FRect& box, float scale) {
    if (text.text().empty()) return box;
    const LabelLayout& laid = layoutOf(text, box, scale);
    const int skip = lineSkip(laid.pixels);
    float left = box.x, right = box.x + box.w;
    for (const LaidOutLine& line : laid.lines) {
        const float x = lineLeft(text, box, line);
        left = std::min(left, x);
        right = std::max(right, x + static_cast<float>(line.width));
    }
    const float top = std::min(box.y, linesTop(text, box, skip, laid.lines.size()));
    // Three lines of 10 in the middle of a box 20 high at y 0 start at -5 and end at 25. A block
    // that starts below the box's top fits inside it, so counting from the box's top does no harm.
    const float bottom = std::max(box.y + box.h, top + static_cast<float>(skip * static_cast<int>(laid.lines.size())));
    // Room for the outline and for glyphs that reach past their line.
    const float margin = static_cast<float>(laid.pixels) + std::max(1.0f, std::round(scale));
    // The margin counts twice in each dimension: with 20 pixel text at scale 1 it is 21, so a
    // reach 100 wide becomes 142.
    return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

void TextPainter::drawLines(const std::vector<LaidOutLine>& lines, const engine::Text& text,
                            const SDL_FRect& box, int pixels, int outline, engine::Color tint) {
    const int skip = lineSkip(pixels);
    float y = linesTop(text, box, skip, lines.size());
    for (const LaidOutLine& line : lines) {
        const float x = lineLeft(text, box, line);
        for (const LaidOutSegment& segment : line.segments) {
            // The outline pass uses one colour for the whole label; colours set by markup count
            // only in the pass with outline 0.
            engine::Color color = outline ? text.outlineColor() : segment.style.color.value_or(text.color());
            const Rendered* r = rendered(segment.text, FontLibrary::keyFor(pixels, segment.style, outline),
                                         tinted(color, tint));
            // A blank or failed segment is passed over without shifting the others, as each
            // carries its own x.
            if (!r) continue;
            // An outlined rendering is larger by the outline on every side.
            SDL_FRect dest{std::round(x) + static_cast<float>(segment.x - outline),
                           std::round(y) - static_cast<float>(outline), static_cast<float>(r->width),
                           static_cast<float>(r->height)};
            SDL_RenderCopyF(renderer_, r->texture.get(), nullptr, &dest);
        }
        y += static_cast<float>(skip);
    }
}

void TextPainter::drawCentred(const std::string& text, const SDL_FRect& box, int pixels,
                              engine::Color color) {
    const Rendered* r = rendered(text, FontLibrary::keyFor(pixels, {}), color);
    if (!r) return;
    // The clip is in whole pixels and drops fractions: x 10.7 and width 50.9 become 10 and 50.
    SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                  static_cast<int>(box.h)};
    // Within a clip the frame set already, which comes back after.
    SDL_Rect outer;
    // The outer clip has to be read before it is replaced below, since it is both intersected with
    // the box and put back at the end.
    SDL_RenderGetClipRect(renderer_, &outer);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_IntersectRect(&clip, &outer, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_FRect dest{std::round(box.x + (box.w - static_cast<float>(r->width)) / 2),
                   std::round(box.y + (box.h - static_cast<float>(r->height)) / 2),
                   static_cast<float>(r->width), static_cast<float>(r->height)};
    SDL_RenderCopyF(renderer_, r->texture.get(), nullptr, &dest);
    // Null turns clipping off again when none was on before.
    SDL_RenderSetClipRect(renderer_, clipped ? &outer : nullptr);
}

int TextPainter::lineWidth(const std::string& text, int pixelSize) {
    TTF_Font* font = fonts_.font(FontLibrary::keyFor(pixelSize, {}));
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TextPainter::Rendered* TextPainter::rendered(const std::string& text, const FontKey& key,
                                                   engine::Color color) {
    const SDL_Color ink{colorByte(color.r), colorByte(color.g), colorByte(color.b), colorByte(color.a)};
    auto cacheKey = std::make_tuple(
        text, key, static_cast<std::uint32_t>(ink.r << 24 | ink.g << 16 | ink.b << 8 | ink.a));
    // An entry without a texture records that the string draws nothing, so a failed one is neither
    // tried nor logged again while it stays in the cache.
    if (Rendered* cached = textures_.find(cacheKey)) return cached->texture ? cached : nullptr;
    Rendered r;
    TTF_Font* font = fonts_.font(key);
    // Empty strings and strings of plain spaces skip SDL_ttf and are stored without a texture,
    // with no warning.
    if (font && text.find_first_not_of(' ') != std::string::npos) {
        SdlSurface surface(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
        if (surface) {
            r.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            r.width = surface->w;
            r.height = surface->h;
        }
        // The string itself stays out of the log: it may hold the player's name.
        if (!r.texture) spdlog::warn("TextPainter.rendered: cannot draw a label ({})", SDL_GetError());
    }
    // The cache owns the texture from here on. The pointer returned is for use at once, since a
    // later insert may drop the entry.
    Rendered& stored = textures_.insert(cacheKey, std::move(r));
    return stored.texture ? &stored : nullptr;
}

} // namespace paw::platform
