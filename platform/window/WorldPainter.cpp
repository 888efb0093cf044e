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

namespace paw::platform {

void WorldPainter::paint(const engine::World& world, int screenHeight) {
    for (const engine::SpriteRenderer* s : engine::DrawOrder::sprites(world)) {
        const engine::Camera* camera = engine::DrawOrder::cameraOf(s->gameObject());
        if (!camera) continue;
        const engine::Rect r = engine::DrawOrder::screenRectOf(*s, *camera);
        SDL_FRect box = sdlRect({r.x, r.y}, {r.xMax(), r.yMax()}, screenHeight);
        sprites_.draw(s->sprite(), box, {.color = s->color(), .flipX = s->flipX(), .flipY = s->flipY()});
        if (auto* video = s->getComponent<engine::VideoSurface>(); video && video->enabled() && gate_.shows(box, 255, false))
            videos_.draw(*video, box);
    }
}

} // namespace paw::platform
