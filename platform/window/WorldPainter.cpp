/*
 * Draws the world's sprites in draw order, each placed by the camera that shows it. The sprite's
 * screen bounds are turned back into its own unrotated size, converted to an SDL box and passed on
 * with the angle; a video on the same object then goes into that same box.
 */
#include "platform/window/WorldPainter.hpp"

#include "platform/window/PaintGate.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/video/VideoTextures.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"

#include <cmath>

namespace paw::platform {

namespace {
// A turned sprite's bounds are larger than the sprite: it is drawn at its own size, turned about
// their centre.
engine::Rect unturnedRect(const engine::SpriteRenderer& s, const engine::Camera& camera, engine::Rect bounds,
                          float angle) {
    if (angle == 0) return bounds;
    const engine::Vector3 scale = s.transform().lossyScale();
    // Twice the orthographic size is the view's height in units: 1080 pixels at size 5 make 108
    // pixels per unit.
    const float perUnit = static_cast<float>(camera.pixelHeight()) / (2 * camera.orthographicSize());
    // A negative scale would give a negative size, so only its amount is used.
    const float w = std::abs(s.size().x * scale.x) * perUnit, h = std::abs(s.size().y * scale.y) * perUnit;
    // Turning leaves the centre of the bounds where it was, so the smaller box can be set round
    // it.
    const engine::Vector2 c = bounds.center();
    return {c.x - w / 2, c.y - h / 2, w, h};
}
} // namespace

void WorldPainter::paint(const engine::World& world, int screenHeight) {
    for (const engine::SpriteRenderer* s : engine::DrawOrder::sprites(world)) {
        const engine::Camera* camera = engine::DrawOrder::cameraOf(s->gameObject());
        // A sprite with no camera to show it has no place on the screen, and its video is passed
        // over too.
        if (!camera) continue;
        const float angle = s->transform().rotationZ();
        const engine::Rect r = unturnedRect(*s, *camera, engine::DrawOrder::screenRectOf(*s, *camera), angle);
        SDL_FRect box = sdlRect({r.x, r.y}, {r.xMax(), r.yMax()}, screenHeight);
        sprites_.draw(s->sprite(), box,
                      {.color = s->color(), .flipX = s->flipX(), .flipY = s->flipY(), .angle = angle});
        if (auto* video = s->getComponent<engine::VideoSurface>(); video && video->enabled() &&
                                                                     gate_.shows(box, 255, false, PaintGate::kChanging,
                                                                                 videos_.reachOf(*video, box)))
            gate_.draw([&] { videos_.draw(*video, box); });
    }
}

} // namespace paw::platform
