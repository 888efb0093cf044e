#pragma once

#include "platform/window/Screenshot.hpp"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace paw::platform {

// A frame read back from a renderer in the renderer's own pixel format: a plain copy, quick enough
// for the game thread. The RGBA picture is made from it elsewhere.
class FramePixels {
public:
    // Nullopt, logged, when the renderer cannot be read back.
    static std::optional<FramePixels> read(SDL_Renderer* renderer);
    // The same bytes as reading the renderer back as RGBA; nullopt when SDL cannot convert them.
    std::optional<Screenshot> toScreenshot() const;

private:
    FramePixels(int width, int height, std::uint32_t format)
        : width_(width), height_(height), format_(format), bytes_(4 * size_t(width) * size_t(height)) {}

    int width_;
    int height_;
    std::uint32_t format_;
    std::vector<std::uint8_t> bytes_; // 4 a pixel, rows from the top
};

} // namespace paw::platform
