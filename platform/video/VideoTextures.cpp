/*
 * Keeps a texture for each surface and copies it to the renderer. draw does only the work that is
 * due: it makes a texture when there is none or the size differs, uploads pixels when the frame
 * number differs, and copies on every successful call. reachOf remembers the frame it measured
 * separately, so neither depends on the other having run first.
 */
#include "platform/video/VideoTextures.hpp"

#include "platform/video/VideoKey.hpp"

#include "engine/ui/VideoFrameSource.hpp"
#include "engine/ui/VideoSurface.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw::platform {

bool VideoTextures::hasFrame(const engine::VideoSurface& surface) {
    const engine::VideoFrameSource* source = surface.source();
    return source && source->rgba() && surface.shownFrame() >= 0 && source->width() > 0 && source->height() > 0;
}

VideoTextures::Stream& VideoTextures::streamOf(const engine::VideoSurface& surface) {
    Stream& stream = streams_[&surface];
    // A new surface may have been made where a destroyed one was.
    if (stream.life.expired()) {
        // A fresh map entry has an empty life token, which also counts as expired, so new and
        // reused addresses both start here with no texture and frame numbers of -1.
        stream = Stream();
        stream.life = surface.lifeToken();
    }
    return stream;
}

void VideoTextures::draw(const engine::VideoSurface& surface, const SDL_FRect& box) {
    if (!hasFrame(surface)) return;
    engine::VideoFrameSource* source = surface.source();
    const uint8_t* pixels = source->rgba();

    Stream& stream = streamOf(surface);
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
        // A new texture holds no picture yet; hasFrame lets through only numbers from 0 up, so -1
        // forces the upload below.
        stream.frame = -1;
    }
    if (stream.frame != surface.shownFrame()) {
        // Until the source keys its frames itself, the first ones are keyed here.
        if (surface.chromaKey && source->keyedAt() != surface.keyThreshold) {
            source->requestKey(surface.keyThreshold);
            // Keying changes pixels in place, so it works on a copy and the source's picture stays
            // as it was. Surfaces can share this one buffer because SDL_UpdateTexture copies from
            // it before draw returns.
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

namespace {
// The smallest rectangle round every pixel with some alpha.
SDL_Rect visiblePart(const uint8_t* rgba, int width, int height) {
    // The bounds start inside out, so the first visible pixel sets all four and right stays -1
    // when there is none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    // Both ends are inclusive: visible columns 3 to 7 give a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}
} // namespace

SDL_FRect VideoTextures::reachOf(const engine::VideoSurface& surface, const SDL_FRect& box) {
    engine::VideoFrameSource* source = surface.source();
    if (!hasFrame(surface)) return {box.x, box.y, 0, 0};
    // Only a frame the source keyed itself has its see-through pixels before it is drawn.
    if (!surface.chromaKey || source->keyedAt() != surface.keyThreshold) return box;
    Stream& stream = streamOf(surface);
    // The scan reads the whole picture, so its result is kept until the frame number changes.
    if (stream.reachFrame != surface.shownFrame()) {
        stream.shown = visiblePart(source->rgba(), source->width(), source->height());
        stream.reachFrame = surface.shownFrame();
    }
    // Smooth scaling spreads a pixel into its neighbours: two more on every side.
    const float sx = box.w / static_cast<float>(source->width()), sy = box.h / static_cast<float>(source->height());
    const SDL_Rect& r = stream.shown;
    // A 100-pixel-wide video in a box 200 wide has sx 2; visible pixels from x 10, 50 wide, give
    // an offset of 16 and a width of 108. The margin can reach past the box.
    return {box.x + static_cast<float>(r.x - 2) * sx, box.y + static_cast<float>(r.y - 2) * sy,
            static_cast<float>(r.w + 4) * sx, static_cast<float>(r.h + 4) * sy};
}

void VideoTextures::prune() {
    // Goes by the life token alone; the key may point to a destroyed surface and must not be
    // dereferenced.
    std::erase_if(streams_, [](const auto& entry) { return entry.second.life.expired(); });
}

} // namespace paw::platform
