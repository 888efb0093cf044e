#pragma once

#include "platform/window/PaintGate.hpp"
#include "platform/window/SdlHandles.hpp"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace paw::platform {

// The part of the frame that stayed the same, kept as one picture: a whole frame, whose draws that
// matched the last few frames in look, box and alpha are kept and whose others lay in its stale
// patches. A frame whose kept draws are all still there, in the same order, copies the picture once
// and draws again only the patches that its other draws touch, and the stale ones: each patch
// cleared and every draw over it drawn into it, in order, so what the others pass under or over
// comes out as drawn in full.
class StillFrame {
public:
    explicit StillFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

    enum class Use {
        None,    // every draw is drawn
        Reuse,   // show(), then the patches drawn again
        Capture, // every draw is drawn, then capture()
    };
    // What this frame does, from the draws its first walk saw, those before `from` under a cover
    // when `covered`, else over a cleared screen whose look is `ground`.
    Use plan(const std::vector<PaintGate::Drawn>& draws, size_t from, bool covered, int width, int height,
             std::uint64_t ground);
    // Which of the frame's draws the picture holds.
    const std::vector<bool>& kept() const { return kept_; }
    // The parts of the screen drawn again over the picture, apart from each other.
    const std::vector<SDL_Rect>& patches() const { return patches_; }
    // The kept picture over the whole screen.
    void show();
    // What the screen holds now becomes the kept picture; none when it cannot be read.
    void capture();

private:
    // The patches round the draws that `kept` leaves out and round `stale`: grown to take in whole
    // each draw that cannot be drawn in part, and joined where they meet.
    std::vector<SDL_Rect> patchesFor(const std::vector<PaintGate::Drawn>& draws, size_t from,
                                     const std::vector<bool>& kept, std::vector<SDL_Rect> stale = {}) const;
    // The kept frame's draws matched in order to this frame's, or none when one of them is gone.
    std::vector<bool> stillKept(const std::vector<PaintGate::Drawn>& draws, size_t from) const;
    // The share of the screen the patches cover.
    double share(const std::vector<SDL_Rect>& patches) const;

    SDL_Renderer* renderer_;
    SdlTexture picture_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    int width_ = 0, height_ = 0;
    bool covered_ = false;
    std::uint64_t ground_ = 0;
    std::vector<std::uint64_t> keptKeys_; // the kept draws, in order
    std::vector<bool> kept_;
    std::vector<SDL_Rect> patches_;
    std::vector<SDL_Rect> stale_; // where the picture holds what its kept draws do not
    std::unordered_map<std::uint64_t, int> sameFor_; // the frames each look has stayed for
    bool unreadable_ = false;                        // the screen could not be read back once: no more tries
};

} // namespace paw::platform
