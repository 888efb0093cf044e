#pragma once

#include "platform/window/PaintGate.hpp"
#include "platform/window/SdlHandles.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace paw::platform {

// The part of the frame that stayed the same, kept as one picture: the draws whose look, box and
// alpha matched the last few frames, each clear of every draw before it that changed (draws over
// separate pixels can swap places without changing one). A frame whose kept draws still match
// copies the picture once and blends only the rest over it.
class StillFrame {
public:
    explicit StillFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

    enum class Use {
        None,    // every draw is drawn
        Reuse,   // show() then the draws not kept
        Capture, // the kept draws, capture(), then the others
    };
    // What this frame does, from the draws its first walk saw, those before `from` under a cover,
    // over a cleared screen whose look is `ground`.
    Use plan(const std::vector<PaintGate::Drawn>& draws, size_t from, int width, int height, std::uint64_t ground);
    // Which of the frame's draws the picture holds.
    const std::vector<bool>& kept() const { return kept_; }
    // The kept picture over the whole screen.
    void show();
    // What the screen holds now becomes the kept picture; none when it cannot be read.
    void capture();

private:
    // Which draws can come from the picture: those `steady` lets in, each clear of every shown
    // draw before it that is drawn live, by `room` pixels more round those that change by themselves.
    std::vector<bool> sortOut(const std::vector<PaintGate::Drawn>& draws, size_t from,
                              const std::function<bool(size_t)>& steady, float room) const;
    // The share of the screen the `kept` draws cover.
    double share(const std::vector<PaintGate::Drawn>& draws, const std::vector<bool>& kept) const;

    SDL_Renderer* renderer_;
    SdlTexture picture_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    int width_ = 0, height_ = 0;
    size_t from_ = 0;
    std::uint64_t ground_ = 0;
    std::vector<std::uint64_t> keys_; // the kept frame's draws
    std::vector<bool> kept_;
    std::vector<std::uint64_t> last_; // the frame before's draws
    std::vector<int> sameFor_;        // the frames each draw has stayed the same for
    bool unreadable_ = false;         // the screen could not be read back once: no more tries
};

} // namespace paw::platform
