#include "platform/window/WorldPainter.hpp"

#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/video/VideoTextures.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

namespace paw::platform {

void WorldPainter::paint(const engine::World& world, int screenHeight) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The list's own order breaks the ties of two sprites on one object: the first added goes first.
    sorted_.clear();
    for (engine::SpriteRenderer* s : world.spriteRenderers.items())
        if (s->enabled() && s->gameObject().activeInHierarchy())
            sorted_.push_back({{s->drawKey(), sorted_.size()}, s});
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [key, s] : sorted_) {
        engine::Rect bounds = s->bounds();
        engine::Vector2 lo = camera->worldToScreenPoint({bounds.x, bounds.y}).xy();
        engine::Vector2 hi = camera->worldToScreenPoint({bounds.xMax(), bounds.yMax()}).xy();
        SDL_FRect box = sdlRect(lo, hi, screenHeight);
        sprites_.draw(s->sprite(), box, {.color = s->color(), .flipX = s->flipX(), .flipY = s->flipY()});
        if (auto* video = s->getComponent<engine::VideoSurface>(); video && video->enabled())
            videos_.draw(*video, box);
    }
}

} // namespace paw::platform
