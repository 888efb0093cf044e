#include "platform/window/FramePixels.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

std::optional<FramePixels> FramePixels::read(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        spdlog::error("FramePixels.read: no picture to read ({})", SDL_GetError());
        return std::nullopt;
    }
    // The window's own format makes the read a copy; one of another size is converted instead.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_FOURCC(format)) format = SDL_PIXELFORMAT_ARGB8888;
    FramePixels frame(width, height, format);
    if (SDL_RenderReadPixels(renderer, nullptr, format, frame.bytes_.data(), 4 * width) != 0) {
        spdlog::error("FramePixels.read: cannot read the frame back ({})", SDL_GetError());
        return std::nullopt;
    }
    return frame;
}

std::optional<Screenshot> FramePixels::toScreenshot() const {
    return Screenshot::converted(width_, height_, format_, bytes_.data(), 4 * width_);
}

} // namespace paw::platform
