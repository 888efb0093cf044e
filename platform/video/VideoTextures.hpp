#pragma once

#include "platform/window/SdlHandles.hpp"

#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace paw::engine {
class VideoSurface;
}

namespace paw::platform {

// One streaming texture per video surface, refreshed from its source's pixels when the shown
// frame changes.
class VideoTextures {
public:
    explicit VideoTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The surface's frame stretched over the box; nothing while its source has no pixels.
    void draw(const engine::VideoSurface& surface, const SDL_FRect& box);
    // The pixels of the box the surface's frame changes: none of a keyed frame's see-through edges,
    // nothing while there is no frame.
    SDL_FRect reachOf(const engine::VideoSurface& surface, const SDL_FRect& box);
    // Lets go of the textures of surfaces that are gone.
    void prune();

private:
    struct Stream {
        std::weak_ptr<const bool> life;
        SdlTexture texture;
        int width = 0;
        int height = 0;
        int frame = -1;
        int reachFrame = -1;
        SDL_Rect shown{}; // the frame's pixels that are not fully see-through
    };

    Stream& streamOf(const engine::VideoSurface& surface);
    // Whether the source has pixels to show: without, the surface draws nothing.
    static bool hasFrame(const engine::VideoSurface& surface);

    SDL_Renderer* renderer_;
    std::map<const engine::VideoSurface*, Stream> streams_;
    std::vector<uint8_t> keyed_; // reused for every keyed frame
};

} // namespace paw::platform
