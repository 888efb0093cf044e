/*
 * Keeps cameras registered with their world and converts between world, viewport and screen
 * points. The conversions share one chain: the orthographic size gives the half height, the aspect
 * widens it, and the pixel size of the target or screen scales the result.
 */
#include "engine/objects/Camera.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {

void Camera::attached() {
    world().cameras.add(this);
}

// Reaches the world through the owning object, so both must still exist when a camera is
// destroyed.
Camera::~Camera() {
    world().cameras.remove(this);
}

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    const World& world = World::current();
    // A scene has a camera or two: looking them over is cheaper than keeping a cache right.
    Camera* best = nullptr;
    for (Camera* c : world.cameras.items()) {
        const GameObject& o = c->gameObject();
        if (!c->enabled() || !o.activeInHierarchy() || !o.compareTag(mainCameraTag)) continue;
        // Hierarchy order decides, not the order in which cameras were added.
        if (!best || world.hierarchyOrder(o) < world.hierarchyOrder(best->gameObject())) best = c;
    }
    return best;
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height : Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// With size 5 on 1600 x 800 pixels the half width is 10, so a point 5 units right of the camera
// lands at 0.75, which is screen x 1200.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    Vector3 d = world - transform().position();
    float halfHeight = orthographicSize_;
    float halfWidth = halfHeight * aspect();
    return {0.5f + d.x / (2 * halfWidth), 0.5f + d.y / (2 * halfHeight), d.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// The inverse of worldToScreenPoint: x 1200 of 1600 gives 0.25, times the full width 20 is 5 units
// right.
Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    float halfHeight = orthographicSize_;
    float halfWidth = halfHeight * aspect();
    float vx = screen.x / static_cast<float>(pixelWidth()) - 0.5f;
    float vy = screen.y / static_cast<float>(pixelHeight()) - 0.5f;
    return transform().position() + Vector3{vx * 2 * halfWidth, vy * 2 * halfHeight, screen.z};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    return {screenToWorldPoint({screen.x, screen.y, nearClipPlane_}), {0, 0, 1}};
}

} // namespace paw::engine
