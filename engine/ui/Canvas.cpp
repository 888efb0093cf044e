/*
 * Fits a root screen-space canvas to the screen or to its camera's picture, and converts points
 * between screen and world. Setters that affect the fit store their value and call refresh, which
 * also runs on enable and update. eventCamera decides both the fit and the conversions: without a
 * camera, world units are screen pixels. A canvas is listed in its world from attachment until
 * destruction.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

void Canvas::attached() {
    world().canvases.add(this);
}

Canvas::~Canvas() {
    world().canvases.remove(this);
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    refresh();
}

void Canvas::setScaleFactor(float factor) {
    if (factor <= 0) {
        spdlog::warn("Canvas.setScaleFactor: {} on '{}' is not positive; kept {}", factor, name(),
                     scaleFactor_);
        return;
    }
    // An enabled CanvasScaler on this object replaces the factor during refresh, unless the canvas
    // is nested or in world space.
    scaleFactor_ = factor;
    refresh();
}

void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    refresh();
}

void Canvas::setPlaneDistance(float distance) {
    planeDistance_ = distance;
    refresh();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself; whether a canvas above is enabled
    // is not asked.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Walks to the top without stopping, so the last canvas found is the outermost.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) root = c;
    return root;
}

Canvas* Canvas::sortingOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return c;
    return rootOf(object);
}

Camera* Canvas::eventCamera() const {
    switch (renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        // Null when no camera is set; refresh then fits the canvas as it does an overlay.
        return worldCamera_.get();
    case RenderMode::WorldSpace:
        return worldCamera_ ? worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::refresh() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Camera* camera = eventCamera();
    // A camera that draws into a picture gives the canvas that picture's size.
    Vector2 screen =
        camera ? Vector2{static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())}
               : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Has to precede the sizing below, which divides by the factor.
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ = scaler->scaleFactorFor(screen);
    // World units per screen pixel: one under an overlay, the camera's view height otherwise.
    float unit = camera ? 2 * camera->orthographicSize() / screen.y : 1;
    rt->setPivot({0.5f, 0.5f});
    // Size and scale cancel out: 1920 x 1080 pixels at factor 2 give 960 x 540 units, scaled by 2.
    // With a camera of orthographic size 5, unit is 10 / 1080, so the height covers 10 world
    // units.
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, screen.x / scaleFactor_);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, screen.y / scaleFactor_);
    rt->setLocalScale({scaleFactor_ * unit, scaleFactor_ * unit, 1});
    rt->setPosition(camera ? camera->transform().position() + Vector3{0, 0, planeDistance_}
                           : Vector3{screen.x / 2, screen.y / 2, 0});
}

Vector3 Canvas::screenToWorldPoint(Vector2 screen) const {
    Camera* camera = eventCamera();
    if (!camera) return {screen.x, screen.y, transform().position().z};
    // A camera at z -10 and a canvas at z 90 give a depth of 100.
    float depth = transform().position().z - camera->transform().position().z;
    return camera->screenToWorldPoint({screen.x, screen.y, depth});
}

Vector2 Canvas::worldToScreenPoint(Vector3 world) const {
    Camera* camera = eventCamera();
    return camera ? camera->worldToScreenPoint(world).xy() : world.xy();
}

std::optional<Vector2> Canvas::screenPointToLocal(const Transform& space, Vector2 screen) {
    // The root is asked even for a transform under a nested canvas, since refresh fits only the
    // root to the screen.
    Canvas* canvas = rootOf(space.gameObject());
    if (!canvas) return std::nullopt;
    return space.inverseTransformPoint(canvas->screenToWorldPoint(screen)).xy();
}

} // namespace paw::engine
