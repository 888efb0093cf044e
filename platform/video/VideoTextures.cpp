#include "platform/video/VideoTextures.hpp"

#include "platform/video/VideoKey.hpp"

#include "engine/ui/VideoFrameSource.hpp"
#include "engine/ui/VideoSurface.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

void VideoTextures::draw(const engine::VideoSurface& surface, const SDL_FRect& box) {
    engine::VideoFrameSource* source = surface.source();
    const uint8_t* pixels = source ? source->rgba() : nullptr;
    if (!pixels || surface.shownFrame() < 0 || source->width() <= 0 || source->height() <= 0) return;

    Stream& stream = streams_[&surface];
    // A new surface may have been made where a destroyed one was.
    if (stream.life.expired()) {
        stream = Stream();
        stream.life = surface.lifeToken();
    }
    if (!stream.texture || stream.width != source->width() || stream.height != source->height()) {
        stream.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                               source->width(), source->height()));
        if (!stream.texture) {
            spdlog::warn("VideoTextures.draw: no {}x{} video texture ({})", source->width(), source->height(),
                         SDL_GetError());
            return;
        }
        // Scaled smoothly: the pet's outline stays soft on a screen larger than the video.
        SDL_SetTextureScaleMode(stream.texture.get(), SDL_ScaleModeLinear);
        stream.width = source->width();
        stream.height = source->height();
        stream.frame = -1;
    }
    if (stream.frame != surface.shownFrame()) {
        // Until the source keys its frames itself, the first ones are keyed here.
        if (surface.chromaKey && source->keyedAt() != surface.keyThreshold) {
            source->requestKey(surface.keyThreshold);
            keyed_.assign(pixels, pixels + static_cast<size_t>(stream.width) * stream.height * 4);
            keyGreen(keyed_, stream.width, surface.keyThreshold);
            pixels = keyed_.data();
        }
        SDL_SetTextureBlendMode(stream.texture.get(),
                                surface.chromaKey ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(stream.texture.get(), nullptr, pixels, stream.width * 4);
        stream.frame = surface.shownFrame();
    }
    SDL_RenderCopyF(renderer_, stream.texture.get(), nullptr, &box);
}

void VideoTextures::prune() {
    std::erase_if(streams_, [](const auto& entry) { return entry.second.life.expired(); });
}

} // namespace paw::platform
