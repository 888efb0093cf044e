#include "platform/window/UiPainter.hpp"

#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/window/TextPainter.hpp"
#include "platform/video/VideoTextures.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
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
    engine::Vector3 corners[4];
    rt.worldCorners(corners);
    engine::Vector2 screen[4];
    for (int i = 0; i < 4; ++i)
        screen[i] = canvas.worldToScreenPoint(corners[i]);
    engine::Vector2 lo = screen[0], hi = screen[0];
    for (const engine::Vector2& p : screen) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Measured along the left edge, which keeps its length when the rect turns.
    float height = rt.rect().height;
    float scale =
        height > 0 ? engine::Vector2::distance(screen[0], screen[1]) / height : canvas.scaleFactor();
    return {sdlRect(lo, hi, screenHeight), scale};
}

// Sliders and toggles with images of their own are drawn by those images.
// The camera whose picture a canvas is drawn into; null for the screen.
const engine::Camera* pictureOf(const engine::Canvas& canvas) {
    const engine::Camera* camera = canvas.worldCamera();
    return canvas.renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera && camera &&
                   camera->targetTexture()
               ? camera
               : nullptr;
}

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
    sorted_.clear();
    for (engine::Canvas* canvas : world.canvases.items()) {
        const engine::GameObject& o = canvas->gameObject();
        // An object's first canvas is the one that counts, as getComponent finds it.
        if (!canvas->enabled() || !o.activeInHierarchy() || o.getComponent<engine::Canvas>() != canvas ||
            !canvas->sortsOnItsOwn())
            continue;
        // A nested canvas is placed on the screen by its root.
        engine::Canvas* root = engine::Canvas::rootOf(o);
        if (!root->enabled() || pictureOf(*root) != target) continue;
        bool overlay = root->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
        sorted_.push_back({{overlay, canvas->sortingOrder(), world.hierarchyOrder(o)}, {canvas, root}});
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, canvases] : sorted_) {
        // The screen may have changed size since the canvas last fitted itself.
        canvases.second->refresh();
        paintTree(canvases.first->gameObject(), *canvases.second, screenHeight);
    }
}

bool UiPainter::sortsApart(const engine::GameObject& object) {
    auto* canvas = object.getComponent<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting() && !canvas->isRootCanvas();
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
        if (!sortsApart(object.child(i))) paintTree(object.child(i), canvas, screenHeight);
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
