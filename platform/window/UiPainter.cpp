#include "platform/window/UiPainter.hpp"

#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/window/TextPainter.hpp"
#include "platform/video/VideoTextures.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

namespace paw::platform {

namespace {
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.5f;

struct Placement {
    SDL_FRect box;
    float scale; // screen pixels per UI unit
};

Placement placementOf(const engine::RectTransform& rt, const engine::Canvas& canvas, int screenHeight) {
    const engine::Rect r = engine::DrawOrder::screenRectOf(rt.gameObject()).value_or(engine::Rect{});
    return {sdlRect({r.x, r.y}, {r.xMax(), r.yMax()}, screenHeight), engine::DrawOrder::pixelsPerUnit(rt, canvas)};
}

// Sliders and toggles with images of their own are drawn by those images.
bool hasChildImages(const engine::GameObject& object) {
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!object.child(i).getComponentsInChildren<engine::Image>(true).empty()) return true;
    return false;
}
} // namespace

engine::Color UiPainter::tintOf(const engine::GameObject& object) {
    auto* selectable = object.getComponent<engine::Selectable>();
    if (!selectable || !selectable->enabled()) return engine::Color::white();
    float shade = !selectable->interactable() ? kDisabledShade
                  : selectable->isPressed()   ? kPressedShade
                                              : 1.0f;
    return {shade, shade, shade, 1};
}

void UiPainter::paint(engine::World& world, int screenHeight, const engine::Camera* target) {
    for (const auto& [canvas, root] : engine::DrawOrder::canvases(world, target)) {
        // The screen may have changed size since the canvas last fitted itself.
        root->refresh();
        paintTree(canvas->gameObject(), *root, screenHeight);
    }
}

void UiPainter::paintTree(const engine::GameObject& object, const engine::Canvas& canvas, int screenHeight) {
    if (!object.activeInHierarchy()) return;
    if (const engine::RectTransform* rt = object.rectTransform()) {
        const Placement at = placementOf(*rt, canvas, screenHeight);
        const engine::Color tint = tintOf(object);
        for (const auto& c : object.components()) {
            if (!c->enabled()) continue;
            if (auto* image = dynamic_cast<const engine::Image*>(c.get()))
                sprites_.draw(image->activeSprite(), at.box,
                              {.color = tinted(image->color(), tint),
                               .fill = image->fillAmount(),
                               .vertical = image->fillMethod() == engine::Image::FillMethod::Vertical});
            else if (auto* text = dynamic_cast<const engine::Text*>(c.get()))
                texts_.draw(*text, at.box, at.scale, tint);
            else if (auto* video = dynamic_cast<const engine::VideoSurface*>(c.get()))
                videos_.draw(*video, at.box);
            else if (auto* slider = dynamic_cast<const engine::Slider*>(c.get());
                     slider && !hasChildImages(object))
                paintSlider(*slider, at.box, tint);
            else if (auto* toggle = dynamic_cast<const engine::Toggle*>(c.get());
                     toggle && !hasChildImages(object))
                paintToggle(*toggle, at.box, tint);
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!engine::DrawOrder::sortsApart(object.child(i))) paintTree(object.child(i), canvas, screenHeight);
}

void UiPainter::fill(const SDL_FRect& box, engine::Color color, engine::Color tint) {
    setDrawColor(renderer_, tinted(color, tint));
    SDL_RenderFillRectF(renderer_, &box);
}

void UiPainter::paintSlider(const engine::Slider& slider, const SDL_FRect& box, engine::Color tint) {
    const float value = slider.normalizedValue();
    const SDL_FRect track{box.x, box.y + box.h * 0.35f, box.w, box.h * 0.3f};
    fill(track, {0.25f, 0.25f, 0.28f, 1}, tint);
    fill({track.x, track.y, track.w * value, track.h}, {0.35f, 0.65f, 0.95f, 1}, tint);
    const float side = box.h;
    fill({box.x + box.w * value - side / 2, box.y, side, side}, {0.92f, 0.92f, 0.92f, 1}, tint);
}

void UiPainter::paintToggle(const engine::Toggle& toggle, const SDL_FRect& box, engine::Color tint) {
    const float side = std::min(box.w, box.h);
    const SDL_FRect outer{box.x, box.y + (box.h - side) / 2, side, side};
    fill(outer, {0.92f, 0.92f, 0.92f, 1}, tint);
    if (!toggle.isOn()) return;
    const float inset = side * 0.2f;
    fill({outer.x + inset, outer.y + inset, side - 2 * inset, side - 2 * inset}, {0.2f, 0.6f, 0.3f, 1}, tint);
}

} // namespace paw::platform
