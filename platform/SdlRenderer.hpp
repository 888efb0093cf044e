#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace paw::engine {
class World;
}

namespace paw::platform {

// Draws the world into an SDL renderer: the sprites through the main camera, then the canvases
// on top. Images come from the packaged assets; what has no image is drawn as a labelled panel.
class SdlRenderer {
public:
    // The renderer must outlive this.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assets);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // One whole frame, not yet presented.
    void paint(engine::World& world);

private:
    void paintParticles(const engine::World& world, int screenHeight);
    struct Painters;
    SDL_Renderer* renderer_;
    std::unique_ptr<Painters> painters_;
};

} // namespace paw::platform
