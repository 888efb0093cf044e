#pragma once

#include "engine/math/Math.hpp"

#include <SDL.h>

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace paw::engine {
class Camera;
class Canvas;
class GameObject;
class Slider;
class Toggle;
class World;
} // namespace paw::engine

namespace paw::platform {

class SpritePainter;
class TextPainter;
class VideoTextures;

// The canvases: world and camera canvases first, overlays on top, each group in sorting order
// (ties in hierarchy order), and within a canvas every shown element in hierarchy order. Rects
// are drawn axis-aligned around their corners, so a rotated element shows unrotated.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, SpritePainter& sprites, TextPainter& texts, VideoTextures& videos)
        : renderer_(renderer), sprites_(sprites), texts_(texts), videos_(videos) {}

    // The screen's canvases, or with a `target` camera the canvases it draws into its picture
    // (which the screen never shows).
    void paint(engine::World& world, int screenHeight, const engine::Camera* target = nullptr);

    // What a control's graphics are multiplied by: darker while pressed, darker still when it
    // cannot be used.
    static engine::Color tintOf(const engine::GameObject& object);

private:
    // Draws a canvas's tree, placed by its root canvas; nested canvases that sort apart are left out.
    void paintTree(const engine::GameObject& object, const engine::Canvas& canvas, int screenHeight);
    void paintSlider(const engine::Slider& slider, const SDL_FRect& box, engine::Color tint);
    void paintToggle(const engine::Toggle& toggle, const SDL_FRect& box, engine::Color tint);
    void fill(const SDL_FRect& box, engine::Color color, engine::Color tint);

    SDL_Renderer* renderer_;
    SpritePainter& sprites_;
    TextPainter& texts_;
    VideoTextures& videos_;
};

} // namespace paw::platform
