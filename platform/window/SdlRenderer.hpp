#pragma once

#include "engine/math/Math.hpp"
#include "platform/window/Screenshot.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;

namespace paw::engine {
class Camera;
class World;
} // namespace paw::engine

namespace paw::platform {

class StillFrame;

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
    // What a camera with a target draws into it now: the canvases pointed at it, over its
    // background colour (or transparent when it clears depth only). The screen's frame is left as it
    // was. None, logged, without a target or when the picture cannot be drawn.
    std::optional<Screenshot> paintCamera(engine::World& world, const engine::Camera& camera);

    // Whether draws that cannot show are left out (they are by default); off only to compare
    // the pictures with and without them.
    void setSkipping(bool skipping) { skipping_ = skipping; }
    // Whether the screen's frames keep what stayed the same as one picture (they do by default);
    // off only to compare the pictures with and without it. Needs the skipping.
    void setKeepingStill(bool keeping) { keepingStill_ = keeping; }
    // The draws the last frame left out.
    size_t skippedDraws() const;
    // The draws the last frame took from the picture of what stayed the same.
    size_t stillDraws() const { return stillDraws_; }

    // Every sprite name drawn as a labelled panel so far (no picture was found), in name order.
    std::vector<std::string> labelledPanels() const;
    // Lets go of the sprite textures the last frame did not show (memory is short).
    void dropUnusedTextures();

private:
    // The layers twice over, when skipping: first to find what covers the screen, then to draw;
    // the picture is cleared to `ground` in between unless it is covered.
    // With `still`, what stayed the same comes from its picture, kept while the ground stays the same.
    void walk(int width, int height, engine::Color ground, const std::function<void()>& layers,
              StillFrame* still = nullptr);
    // The whole screen, or only the patches.
    void clear(engine::Color ground, const std::vector<SDL_Rect>* patches = nullptr);
    void paintParticles(const engine::World& world, int screenHeight);
    struct Painters;
    SDL_Renderer* renderer_;
    bool skipping_ = true;
    bool keepingStill_ = true;
    size_t stillDraws_ = 0;
    std::unique_ptr<Painters> painters_;
};

} // namespace paw::platform
