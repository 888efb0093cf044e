/*
 * Draws the world through painters that share one gate, which decides what draws can be left out.
 * The screen's frame and a camera's picture both go through the same walk: where the gate
 * measures, the layers run once to find what covers the picture, then the ground is cleared unless
 * covered, then the layers run again to draw. On the screen, a picture of what stayed the same can
 * stand in for part of that work, and then only its patches are cleared. The camera path points
 * the renderer at a texture for the walk and puts the former target back afterwards.
 */
#include "platform/window/SdlRenderer.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "platform/window/LookHash.hpp"
#include "platform/window/PaintGate.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SdlHandles.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/window/StillFrame.hpp"
#include "platform/window/TextPainter.hpp"
#include "platform/window/UiPainter.hpp"
#include "platform/video/VideoTextures.hpp"
#include "platform/window/WorldPainter.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw::platform {

namespace {
constexpr engine::Color kGroundColor{24 / 255.0f, 26 / 255.0f, 32 / 255.0f, 1};

// The main camera's background where its scene set one; a dark grey otherwise.
engine::Color groundColor() {
    const engine::Camera* camera = engine::Camera::main();
    // All three must hold: a camera that clears in another way gets the grey even when it has a
    // background colour.
    if (camera && camera->hasBackgroundColor() && camera->clearFlags() == engine::Camera::ClearFlags::SolidColor)
        return camera->backgroundColor();
    return kGroundColor;
}
} // namespace

// Members are built in the order they are declared, and the later ones are handed the earlier
// ones: sprites takes texts and gate, world takes sprites and videos, ui takes all of these.
// Moving a member above one it is built from would hand it an object that does not exist yet.
struct SdlRenderer::Painters {
    Painters(SDL_Renderer* renderer, std::filesystem::path assets)
        : gate(renderer), texts(renderer), sprites(renderer, std::move(assets), texts, gate), videos(renderer),
          world(sprites, videos, gate), ui(renderer, sprites, texts, videos, gate), still(renderer) {}

    PaintGate gate;
    TextPainter texts;
    SpritePainter sprites;
    VideoTextures videos;
    WorldPainter world;
    UiPainter ui;
    StillFrame still;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), painters_(std::make_unique<Painters>(renderer, std::move(assets))) {}

SdlRenderer::~SdlRenderer() = default;

std::vector<std::string> SdlRenderer::labelledPanels() const {
    const auto& names = painters_->sprites.labelledPanels();
    return {names.begin(), names.end()};
}

void SdlRenderer::dropUnusedTextures() {
    painters_->sprites.dropUnused();
}

size_t SdlRenderer::skippedDraws() const {
    return painters_->gate.skipped();
}

void SdlRenderer::paint(engine::World& world) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // These two stay outside the walk because the walk may run its layers twice, and they must
    // happen once a frame.
    painters_->videos.prune();
    painters_->sprites.beginFrame();
    walk(width, height, groundColor(), [&] {
        painters_->world.paint(world, height);
        painters_->ui.paint(world, height);
        paintParticles(world, height);
    }, keepingStill_ ? &painters_->still : nullptr);
}

// The clear's own pixels, as a clear of the whole screen writes them.
void SdlRenderer::clear(engine::Color ground, const std::vector<SDL_Rect>* patches) {
    setDrawColor(renderer_, ground);
    if (!patches) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Blending is off so the fill replaces the old pixels, alpha included, as SDL_RenderClear
    // does. With blending on, a translucent ground would mix with what was there. It is switched
    // back on afterwards because the layers draw with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(renderer_, patches->data(), static_cast<int>(patches->size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// When the gate measures, `layers` runs twice in one call, so anything it does besides drawing
// also happens twice. Both runs need to issue the same draws, since the second acts on what the
// first found.
void SdlRenderer::walk(int width, int height, engine::Color ground, const std::function<void()>& layers,
                       StillFrame* still) {
    PaintGate& gate = painters_->gate;
    gate.begin(width, height, skipping_);
    if (gate.measuring()) {
        layers();
        gate.startDrawing();
    }
    // Planning uses what the measuring run found about coverage, so it has to follow that run and
    // needs a gate that is skipping. The ground's hash goes in as well, since a new clear colour
    // changes the picture even when no draw did.
    const StillFrame::Use use = still && gate.skipping()
                                    ? still->plan(gate.drawn(), gate.firstUncovered(), gate.covered(), width,
                                                  height, (LookHash() << ground).value())
                                    : StillFrame::Use::None;
    // The number of draws flagged as kept in the still picture. A walk without one, such as a
    // camera's, sets this to 0.
    stillDraws_ = use == StillFrame::Use::Reuse ? static_cast<size_t>(std::ranges::count(still->kept(), true)) : 0;
    if (use == StillFrame::Use::Reuse) {
        still->show();
        if (!gate.covered()) clear(ground, &still->patches());
        gate.drawPatches(&still->patches());
    } else if (!gate.covered()) {
        clear(ground);
    }
    layers();
    if (use == StillFrame::Use::Capture) still->capture();
}

std::optional<Screenshot> SdlRenderer::paintCamera(engine::World& world, const engine::Camera& camera) {
    const auto& target = camera.targetTexture();
    if (!target || target->width <= 0 || target->height <= 0) {
        spdlog::error("SdlRenderer.paintCamera: the camera has no picture to draw into");
        return std::nullopt;
    }
    SdlTexture picture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         target->width, target->height));
    // Null here means the screen itself, and handing null back to SDL_SetRenderTarget selects the
    // screen again.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!picture || SDL_SetRenderTarget(renderer_, picture.get()) != 0) {
        spdlog::error("SdlRenderer.paintCamera: cannot draw into a picture ({})", SDL_GetError());
        return std::nullopt;
    }
    const bool solid = camera.clearFlags() == engine::Camera::ClearFlags::SolidColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // No still picture is passed: that one belongs to the screen's frames. A camera that does not
    // clear to a solid colour starts from transparent, so the shot keeps its see-through parts.
    walk(target->width, target->height, solid ? camera.backgroundColor() : engine::Color::clear(),
         [&] { painters_->ui.paint(world, target->height, &camera); });
    // Taken while the picture is still the render target; after the next line the renderer points
    // elsewhere.
    std::optional<Screenshot> shot = Screenshot::capture(renderer_, target->width, target->height);
    SDL_SetRenderTarget(renderer_, previous);
    return shot;
}

// Particles are small squares over everything, fading as they age, seen as their object's sprites are.
void SdlRenderer::paintParticles(const engine::World& world, int screenHeight) {
    for (const engine::ParticleSystem* system : world.particleSystems.items()) {
        if (!system->gameObject().activeInHierarchy()) continue;
        const engine::Camera* camera = engine::DrawOrder::cameraOf(system->gameObject());
        if (!camera || camera->orthographicSize() <= 0) continue;
        // An orthographic size is half the visible height in world units: at 720 pixels and size
        // 5, one unit is 72 pixels, so a particle of size 0.5 has a side of 36. The check above
        // keeps the divisor above zero.
        const float pixelsPerUnit = static_cast<float>(screenHeight) / (2 * camera->orthographicSize());
        for (const engine::ParticleSystem::Particle& p : system->particles()) {
            const engine::Vector3 at = camera->worldToScreenPoint(p.position);
            const float side = p.size * pixelsPerUnit;
            // The share of life left: age 1.5 of 2 gives 0.25, and with a colour alpha of 1 that
            // makes 63 of 255. A lifetime of 0 gives no alpha rather than a division by zero, and
            // the clamp holds a particle past its lifetime at 0.
            const float left = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
            const auto alpha = static_cast<Uint8>(std::clamp(p.color.a * left, 0.0f, 1.0f) * 255);
            // The screen point counts y from the bottom and SDL from the top, hence the
            // subtraction; half the side centres the square on the point.
            const SDL_FRect box{at.x - side / 2, static_cast<float>(screenHeight) - at.y - side / 2, side,
                                side};
            if (!painters_->gate.shows(box, alpha, false, (LookHash() << p.color).value(), std::nullopt, true))
                continue;
            painters_->gate.draw([&] {
                SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(p.color.r * 255),
                                       static_cast<Uint8>(p.color.g * 255), static_cast<Uint8>(p.color.b * 255),
                                       alpha);
                SDL_RenderFillRectF(renderer_, &box);
            });
        }
    }
}

} // namespace paw::platform
