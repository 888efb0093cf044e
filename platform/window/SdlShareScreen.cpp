/*
 * Paints a panel over the game while the device info offers a text, and turns clicks on its two
 * buttons into a clipboard copy or the end of the offer. Painting and event handling both start
 * from the same cached layout, so clicks are tested against the boxes that painting uses. The
 * layout tries font sizes from large to small, breaks words wider than a line beforehand, and cuts
 * what is still too long with an ellipsis. With nothing offered there is no layout, nothing is
 * painted and events are left to the game.
 */
#include "platform/window/SdlShareScreen.hpp"

#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SdlOverlayParts.hpp"
#include "platform/window/TextPainter.hpp"

#include <algorithm>

namespace paw::platform {

namespace {
constexpr float kMargin = 24, kPad = 24, kGap = 16;
constexpr float kMaxPanelW = 800, kTitleH = 48, kMaxTextH = 240, kButtonW = 200, kButtonH = 64;
constexpr int kTitleMin = 18, kTitleMax = 32, kTextMin = 14, kTextMax = 26;
constexpr const char* kEllipsis = "\u2026";

// The length of the UTF-8 character that starts with this byte.
size_t charLength(unsigned char lead) {
    // A stray continuation byte (0x80 to 0xbf) counts as one, so a walk over malformed text still
    // moves on. A lead byte of 0xc3 gives 2 and 0xe2 gives 3.
    return lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

// The text with a line break inside each word wider than the line, so every piece fits.
template <class Width>
std::string breakLongWords(const std::string& text, float width, const Width& widthOf) {
    std::string out;
    size_t start = 0;
    // Each round takes one word and the separator after it. With a line of 50 and letters 20 wide,
    // "abcde" becomes "ab", "cd" and "e" on lines of their own. Wrapping between words is left to
    // the text painter's layout.
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string piece;
        for (size_t at = start; at < end;) {
            // The limit keeps a character cut short at the end of a word from reaching past it.
            const size_t n = std::min(charLength(static_cast<unsigned char>(text[at])), end - at);
            const std::string next = text.substr(at, n);
            // A piece's first character is taken even if it alone is wider than the line, so no
            // empty lines are produced.
            if (!piece.empty() && static_cast<float>(widthOf(piece + next)) > width) {
                out += piece + '\n';
                piece.clear();
            }
            piece += next;
            at += n;
        }
        out += piece;
        if (end < text.size()) out += text[end];
        start = end + 1;
    }
    return out;
}

SDL_Color sdlColor(engine::Color c) {
    return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)};
}

std::string joined(const LaidOutLine& line) {
    std::string s;
    for (const LaidOutSegment& segment : line.segments)
        s += segment.text;
    return s;
}
} // namespace

SdlShareScreen::Captions SdlShareScreen::captions(std::string_view language) {
    if (language == "de") return {"Kopieren", "Kopiert", "Schlie\u00dfen"};
    if (language == "fr") return {"Copier", "Copi\u00e9", "Fermer"};
    if (language == "es") return {"Copiar", "Copiado", "Cerrar"};
    return {"Copy", "Copied", "Close"};
}

SdlShareScreen::SdlShareScreen(SDL_Renderer* renderer, DesktopDeviceInfo& info)
    : renderer_(renderer), info_(info), text_(std::make_unique<TextPainter>(renderer)) {}

SdlShareScreen::~SdlShareScreen() = default;

bool SdlShareScreen::showing() const {
    return info_.offeredText().has_value();
}

const SharedText* SdlShareScreen::offered() const {
    const std::optional<SharedText>& text = info_.offeredText();
    return text ? &*text : nullptr;
}

int SdlShareScreen::widest(const std::vector<std::string>& lines, int pixels) {
    int most = 0;
    for (const std::string& line : lines)
        most = std::max(most, text_->lineWidth(line, pixels));
    return most;
}

// Tries each size above the smallest and takes the first whose lines fit the box's height; width
// needs no test because the lines are already wrapped to it. With equal sizes, as for the button
// labels, the loop is skipped and the text goes straight to the cutting below.
SdlShareScreen::Block SdlShareScreen::fit(const std::string& text, const SDL_FRect& box, int minSize,
                                          int maxSize) {
    // Plain runs: the text is never read as markup.
    auto laidAt = [&](int pixels) {
        const std::string broken =
            breakLongWords(text, box.w, [&](const std::string& s) { return text_->lineWidth(s, pixels); });
        std::vector<std::string> lines;
        for (const LaidOutLine& line : text_->layout({StyledRun{broken, {}}}, pixels, box.w))
            lines.push_back(joined(line));
        return lines;
    };
    for (int size = maxSize; size > minSize; --size) {
        std::vector<std::string> lines = laidAt(size);
        const int skip = text_->lineSkip(size);
        if (static_cast<float>(lines.size() * static_cast<size_t>(skip)) <= box.h)
            return {box, size, skip, lines, widest(lines, size)};
    }
    // Too long even at the smallest size: the lines that fit, the last one ending in an ellipsis.
    // Copy still takes the whole text.
    std::vector<std::string> lines = laidAt(minSize);
    const int skip = text_->lineSkip(minSize);
    // Whole lines only: a height of 240 with a skip of 17 gives 14. At least one line is kept, so
    // there is a last line to put the ellipsis on.
    const auto room =
        std::max<size_t>(1, static_cast<size_t>(box.h) / static_cast<size_t>(std::max(1, skip)));
    if (lines.size() > room) {
        lines.resize(room);
        std::string& last = lines.back();
        while (!last.empty() && static_cast<float>(text_->lineWidth(last + kEllipsis, minSize)) > box.w) {
            // Steps back over continuation bytes so that a whole UTF-8 character goes at a time.
            // If nothing fits beside it, the ellipsis stands alone.
            size_t cut = last.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(last[cut]) & 0xc0) == 0x80)
                --cut;
            last.resize(cut);
        }
        last += kEllipsis;
    }
    return {box, minSize, skip, lines, widest(lines, minSize)};
}

std::optional<SdlShareScreen::Layout> SdlShareScreen::layout() {
    const std::optional<SharedText>& offered = info_.offeredText();
    if (!offered) return std::nullopt;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A new text has not been copied yet.
    if (laidFor_ != offered) copied_ = false;
    // The copied state is part of the key because the Copy button's label depends on it.
    if (laidFor_ == offered && laidWidth_ == w && laidHeight_ == h && laidCopied_ == copied_) return laid_;
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const float panelW = std::min(kMaxPanelW, fw - 2 * kMargin);
    // The text gets the height left by the margins and fixed rows, within 64 to 240. A 720 pixel
    // screen leaves 480, cut to 240, for a panel 432 high; a 400 pixel screen leaves 160, for a
    // panel of 352 with 24 above and below.
    const float textH =
        std::clamp(fh - 2 * kMargin - (2 * kPad + kTitleH + 2 * kGap + kButtonH), kButtonH, kMaxTextH);
    const float panelH = 2 * kPad + kTitleH + textH + 2 * kGap + kButtonH;
    Layout& at = laid_;
    at.screen = {0, 0, fw, fh};
    at.panel = {(fw - panelW) / 2, (fh - panelH) / 2, panelW, panelH};
    const SDL_FRect title{at.panel.x + kPad, at.panel.y + kPad, panelW - 2 * kPad, kTitleH};
    const SDL_FRect text{title.x, title.y + kTitleH + kGap, title.w, textH};
    const float row = text.y + textH + kGap;
    // The buttons sit either side of the middle: on a 1280 wide screen Copy spans 432 to 632 and
    // Close 648 to 848.
    at.copy = {fw / 2 - kButtonW - kGap / 2, row, kButtonW, kButtonH};
    at.close = {fw / 2 + kGap / 2, row, kButtonW, kButtonH};
    at.title = fit(offered->title, title, kTitleMin, kTitleMax);
    at.text = fit(offered->text, text, kTextMin, kTextMax);
    const Captions words = captions(info_.language());
    // Fitted at exactly the size drawOverlayButton draws with, so the cut matches what is shown.
    at.copyLabel = fit(copied_ ? words.copied : words.copy, at.copy, kOverlayLabelSize, kOverlayLabelSize);
    at.closeLabel = fit(words.close, at.close, kOverlayLabelSize, kOverlayLabelSize);
    laidCopied_ = copied_;
    laidFor_ = offered;
    laidWidth_ = w;
    laidHeight_ = h;
    return laid_;
}

void SdlShareScreen::paint() {
    const std::optional<Layout> at = layout();
    if (!at) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, kShade);
    SDL_RenderFillRectF(renderer_, &at->screen);
    setDrawColor(renderer_, kPanel);
    SDL_RenderFillRectF(renderer_, &at->panel);
    draw(at->title);
    draw(at->text);
    drawOverlayButton(renderer_, *text_, at->copy, at->copyLabel.lines.front(), sdlColor(kCopyColor));
    drawOverlayButton(renderer_, *text_, at->close, at->closeLabel.lines.front(), sdlColor(kCloseColor));
}

void SdlShareScreen::draw(const Block& block) {
    const auto skip = static_cast<float>(block.lineSkip);
    // Centres the lines as a group: three lines of 30 in a box of 240 start 75 below its top.
    float y = block.box.y + (block.box.h - skip * static_cast<float>(block.lines.size())) / 2;
    for (const std::string& line : block.lines) {
        text_->drawCentred(line, {block.box.x, y, block.box.w, skip}, block.pixels, kInk);
        y += skip;
    }
}

bool SdlShareScreen::handle(const SDL_Event& event) {
    const std::optional<Layout> at = layout();
    if (!at) return false;
    if (event.type == SDL_MOUSEBUTTONUP) {
        if (overlayHit(at->copy, event.button.x, event.button.y)) {
            // SDL answers 0 on success, so a failed copy leaves the label at Copy. The text comes
            // from the offer, not from the laid-out lines, which may be broken or cut.
            copied_ = SDL_SetClipboardText(info_.offeredText()->text.c_str()) == 0;
        } else if (overlayHit(at->close, event.button.x, event.button.y)) {
            info_.closeOfferedText();
            // The layout still remembers the closed text, so offering the same one again would not
            // count as new there and would open showing Copied without this reset.
            copied_ = false;
        }
    }
    // The click that closes the panel is still reported as taken, so it does not reach the game
    // underneath.
    return isOverlayInput(event);
}

} // namespace paw::platform
