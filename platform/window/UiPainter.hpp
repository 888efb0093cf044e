#pragma once

#include "engine/math/Math.hpp"

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace paw::engine {
class Camera;
class Canvas;
class Component;
class GameObject;
class RectTransform;
class World;
} // namespace paw::engine

namespace paw::platform {

class PaintGate;
class SpritePainter;
class TextPainter;
class VideoTextures;

// The canvases: world and camera canvases first, overlays on top, each group in sorting order
// (ties in hierarchy order), and within a canvas every shown element in hierarchy order. Rects
// are drawn axis-aligned around their corners, so a rotated element shows unrotated.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, SpritePainter& sprites, TextPainter& texts, VideoTextures& videos,
              PaintGate& gate);

    // The screen's canvases, or with a `target` camera the canvases it draws into its picture
    // (which the screen never shows).
    void paint(engine::World& world, int screenHeight, const engine::Camera* target = nullptr);

    // What a control's graphics are multiplied by: darker while pressed, darker still when it
    // cannot be used.
    static engine::Color tintOf(const engine::GameObject& object);

private:
    struct Placement {
        SDL_FRect box;
        float scale; // screen pixels per UI unit
        engine::Color tint;
    };
    // Where an element shows. The drawing walks of a frame take it from the frame's measuring walk,
    // as nothing moves in between.
    Placement placed(const engine::GameObject& object, const engine::RectTransform& rt, const engine::Canvas& canvas,
                     int screenHeight);
    // Draws a canvas's tree, placed by its root canvas; nested canvases that sort apart are left out.
    void paintTree(const engine::GameObject& object, const engine::Canvas& canvas, int screenHeight);
    void paintImage(const engine::Component& image, const Placement& at);
    void paintText(const engine::Component& text, const Placement& at);
    void paintVideo(const engine::Component& video, const Placement& at);
    void paintSlider(const engine::Component& slider, const Placement& at);
    void paintToggle(const engine::Component& toggle, const Placement& at);
    void fill(const SDL_FRect& box, engine::Color color, engine::Color tint);
    // Draws and hit tests keep inside `clip` from now on (none: the whole screen).
    void clipTo(const std::optional<SDL_FRect>& clip);

    SDL_Renderer* renderer_;
    SpritePainter& sprites_;
    TextPainter& texts_;
    VideoTextures& videos_;
    PaintGate& gate_;
    // The painter of each kind of component that shows; other components are passed by.
    using Paint = void (UiPainter::*)(const engine::Component&, const Placement&);
    std::unordered_map<std::type_index, Paint> painters_;
    // The measuring walk's placements in the order it met the elements, and the next one to take.
    std::vector<std::pair<const engine::GameObject*, Placement>> measured_;
    size_t nextMeasured_ = 0;
    // Where the tree being drawn may show: inside the scroll views above it that clip.
    std::optional<SDL_FRect> clip_;
};

} // namespace paw::platform
