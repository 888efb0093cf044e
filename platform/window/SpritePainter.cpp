#include "platform/window/SpritePainter.hpp"

#include "platform/window/LookHash.hpp"
#include "platform/window/PaintGate.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/TextPainter.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace paw::platform {

namespace {
constexpr int kLabelPixels = 11;

std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

engine::Color fromHsv(float hueDegrees, float s, float v) {
    float c = v * s;
    float h = hueDegrees / 60.0f;
    float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

float luminance(engine::Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// An opaque picture at full alpha replaces what is under it: copied without blending, the same
// pixels for far less work. The texture's own mode comes back after the copy.
class Unblended {
public:
    Unblended(SDL_Texture* texture, bool solid) : texture_(solid ? texture : nullptr) {
        if (!texture_) return;
        SDL_GetTextureBlendMode(texture_, &own_);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    ~Unblended() {
        if (texture_) SDL_SetTextureBlendMode(texture_, own_);
    }
    Unblended(const Unblended&) = delete;
    Unblended& operator=(const Unblended&) = delete;

private:
    SDL_Texture* texture_;
    SDL_BlendMode own_ = SDL_BLENDMODE_BLEND;
};
} // namespace

SpritePainter::SpritePainter(SDL_Renderer* renderer, std::filesystem::path assets, TextPainter& labels,
                             PaintGate& gate)
    : renderer_(renderer), library_(renderer, std::move(assets)), scaled_(renderer), labels_(labels), gate_(gate) {}

engine::Color SpritePainter::panelColor(std::string_view name) {
    std::uint32_t h = fnv1a(name);
    // Mid saturation and brightness, so a white or black name reads on every panel.
    return fromHsv(static_cast<float>(h % 360), 0.45f + static_cast<float>((h >> 9) % 30) / 100.0f,
                   0.45f + static_cast<float>((h >> 17) % 35) / 100.0f);
}

void SpritePainter::draw(const std::string& sprite, const SDL_FRect& box, const Look& look) {
    const float fill = std::clamp(look.fill, 0.0f, 1.0f);
    SDL_FRect shown = box;
    if (look.vertical) {
        shown.h = box.h * fill;
        shown.y = box.y + box.h - shown.h;
    } else {
        shown.w = box.w * fill;
    }
    if (shown.w <= 0 || shown.h <= 0) return;

    SDL_Texture* texture = sprite.empty() ? nullptr : library_.texture(sprite);
    const int alpha = colorByte(look.color.a);
    if (!texture) {
        // A panel is recorded whether or not it shows, so the list does not depend on the skips.
        if (!sprite.empty() && labelledPanels_.insert(sprite).second)
            spdlog::warn("SpritePainter.draw: no picture for the sprite {}, drawn as a labelled panel", sprite);
        if (gate_.shows(shown, alpha, alpha == 255, (LookHash() << sprite << look.color).value()))
            gate_.draw([&] { drawPanel(sprite, shown, look.color); });
        return;
    }
    // A picture that is not blended shows whatever its alpha.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    // A turned picture leaves the corners of its box as they were.
    const bool opaque = alpha == 255 && library_.opaque(sprite) && look.angle == 0;
    // The device's pictures change as they are taken; a turned one reaches past its box.
    const std::uint64_t looks = PictureSprites::isPictureName(sprite)
                                    ? PaintGate::kChanging
                                    : (LookHash() << sprite << look.color << fill << look.vertical << look.flipX
                                                  << look.flipY << look.angle)
                                          .value();
    std::optional<SDL_FRect> reach;
    if (look.angle != 0) {
        const float across = std::hypot(shown.w, shown.h);
        reach = SDL_FRect{shown.x + (shown.w - across) / 2, shown.y + (shown.h - across) / 2, across, across};
    }
    const bool solid = opaque && gate_.skipping();
    // A whole picture on whole pixels is copied from its copy at that size; the device's pictures
    // change as they are taken, so they are always drawn from their own texture.
    const SDL_Rect pixels{static_cast<int>(std::lround(shown.x)), static_cast<int>(std::lround(shown.y)),
                          static_cast<int>(std::lround(shown.w)), static_cast<int>(std::lround(shown.h))};
    const bool steady = fill >= 1 && !PictureSprites::isPictureName(sprite);
    // Copied without blending, the tint can live in the copy itself.
    const SDL_Color tint{colorByte(look.color.r), colorByte(look.color.g), colorByte(look.color.b), 255};
    // Only a copy one to one comes out the same in part as whole; a scaled, turned or flipped one
    // is drawn whole or not at all.
    const bool exact = steady && look.angle == 0 && !look.flipX && !look.flipY && gate_.measuring() &&
                       scaled_.holds(sprite, pixels.w, pixels.h, solid ? tint : ScaledSprites::kUntinted);
    const bool drawn = gate_.shows(shown, blend == SDL_BLENDMODE_NONE ? 255 : alpha, opaque, looks, reach, exact);
    // One the frame copies from the kept picture asks for its copy all the same, so the copies are
    // made as when it is drawn and the pictures drawn next look the same either way.
    if (!drawn && !gate_.heldByStill()) return;
    auto flip = static_cast<SDL_RendererFlip>((look.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                              (look.flipY ? SDL_FLIP_VERTICAL : 0));
    SDL_Texture* copy = !steady ? nullptr
                        : solid ? scaled_.tinted(sprite, texture, pixels.w, pixels.h, tint)
                                : scaled_.at(sprite, texture, pixels.w, pixels.h);
    if (!drawn) return;
    if (copy) {
        setTextureTint(copy, solid ? engine::Color::white() : look.color);
        const Unblended copied(copy, solid);
        gate_.draw([&] { SDL_RenderCopyEx(renderer_, copy, nullptr, &pixels, -look.angle, nullptr, flip); });
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The same part of the image as of the box.
    SDL_Rect source{0, 0, w, h};
    if (look.vertical) {
        source.h = static_cast<int>(std::lround(static_cast<float>(h) * fill));
        source.y = h - source.h;
    } else {
        source.w = static_cast<int>(std::lround(static_cast<float>(w) * fill));
    }
    setTextureTint(texture, look.color);
    const Unblended copied(texture, solid);
    gate_.draw([&] { SDL_RenderCopyExF(renderer_, texture, &source, &shown, -look.angle, nullptr, flip); });
}

void SpritePainter::drawPanel(const std::string& sprite, const SDL_FRect& box, engine::Color color) {
    if (sprite.empty()) {
        fillBox(renderer_, box, color, gate_.skipping());
        return;
    }
    engine::Color panel = tinted(panelColor(sprite), color);
    fillBox(renderer_, box, panel, gate_.skipping());
    // A darker edge keeps neighbouring panels apart.
    setDrawColor(renderer_, {panel.r * 0.6f, panel.g * 0.6f, panel.b * 0.6f, panel.a});
    SDL_RenderDrawRectF(renderer_, &box);
    // A name is written whole or not at all: a cut one reads as another word.
    if (box.h < kLabelPixels + 2 || static_cast<float>(labels_.lineWidth(sprite, kLabelPixels)) > box.w - 2)
        return;
    engine::Color ink = luminance(panel) > 0.55f ? engine::Color::black() : engine::Color::white();
    ink.a = panel.a;
    labels_.drawCentred(sprite, box, kLabelPixels, ink);
}

void SpritePainter::dropUnused() {
    for (const std::string& name : library_.dropUnused())
        scaled_.forget(name);
}

} // namespace paw::platform
