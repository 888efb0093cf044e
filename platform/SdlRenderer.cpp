/*
 * Paints a frame by clearing the output, then running the world painter and the UI painter over
 * it. Both draw from the same sprites and videos.
 */
#include "platform/SdlRenderer.hpp"

#include "platform/SpritePainter.hpp"
#include "platform/TextPainter.hpp"
#include "platform/UiPainter.hpp"
#include "platform/VideoTextures.hpp"
#include "platform/WorldPainter.hpp"

namespace paw::platform {

// Members are built in the order declared: sprites is given texts, and world and ui are given the
// members above them, so reordering would pass on unbuilt objects.
struct SdlRenderer::Painters {
    Painters(SDL_Renderer* renderer, std::filesystem::path assets)
        : texts(renderer), sprites(renderer, std::move(assets), texts), videos(renderer),
          world(sprites, videos), ui(renderer, sprites, texts, videos) {}

    TextPainter texts;
    SpritePainter sprites;
    VideoTextures videos;
    WorldPainter world;
    UiPainter ui;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), painters_(std::make_unique<Painters>(renderer, std::move(assets))) {}

// Defined here because unique_ptr can only delete a complete Painters.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::paint(engine::World& world) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 24, 26, 32, 255);
    SDL_RenderClear(renderer_);
    painters_->videos.prune();
    painters_->world.paint(world, height);
    painters_->ui.paint(world, height);
}

} // namespace paw::platform
