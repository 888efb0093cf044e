#pragma once

#include "platform/window/SdlDraw.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace paw::platform {

// Which of a frame's draws can show. A frame is walked twice: the first walk only finds the last
// opaque draw over the whole screen, the second draws what comes from it on, leaving out what is
// fully transparent or off the screen. Every draw asks in the same order on every walk.
class PaintGate {
public:
    // The renderer whose clip the patches set; a gate that only decides needs none.
    explicit PaintGate(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}

    // A look that changes on its own (a playing video, a photo being taken): never the same twice.
    static constexpr std::uint64_t kChanging = 0;

    // One draw as the first walk saw it.
    struct Drawn {
        std::uint64_t key;  // its box, alpha and look together
        SDL_FRect reach;    // the pixels it may touch
        bool shows;         // by the rules alone, the cover aside
        bool changing;
        bool exact;         // drawn clipped to a part of its reach, that part comes out as when drawn whole
    };

    // A new frame on a screen of that size; without skipping every draw shows.
    void begin(int width, int height, bool skipping);
    // From the first walk to a drawing one.
    void startDrawing() {
        measuring_ = false;
        next_ = 0;
        skipped_ = 0;
    }
    bool measuring() const { return skipping_ && measuring_; }
    bool skipping() const { return skipping_; }
    // Whether a draw of the frame hides the whole screen, so nothing under it needs clearing.
    bool covered() const { return covered_; }
    // The first draw that is not under a cover.
    size_t firstUncovered() const { return coveredBefore_; }
    // The frame's draws as the first walk saw them.
    const std::vector<Drawn>& drawn() const { return drawn_; }
    // From now on only the draws that touch one of `patches` (apart from each other) show, each
    // drawn into every patch it touches alone; null ends it.
    void drawPatches(const std::vector<SDL_Rect>* patches) { patches_ = patches; }
    // From now on draws show only inside `clip` (none: anywhere), as the renderer clips them.
    void clipTo(std::optional<SDL_FRect> clip) { clip_ = clip; }
    // Whether the last draw asked was left out for the copied picture holding it.
    bool heldByStill() const { return heldLast_; }
    // Makes the draw that was just let through: once, or clipped to each patch it touches. One that
    // is not exact lies wholly in one patch, and is drawn unclipped as a clip could move its pixels.
    // Inside a view that clips, each patch is cut to the view, whose clip comes back after.
    template <class Draw>
    void draw(const Draw& paint) {
        if (!patches_ || !lastExact_) return paint();
        const std::optional<SDL_Rect> view = viewClip();
        for (const SDL_Rect& patch : *patches_) {
            SDL_Rect inside = patch;
            if (touches(patch, lastReach_) && (!view || SDL_IntersectRect(&patch, &*view, &inside))) {
                SDL_RenderSetClipRect(renderer_, &inside);
                paint();
            }
        }
        SDL_RenderSetClipRect(renderer_, view ? &*view : nullptr);
    }
    static bool touches(const SDL_Rect& patch, const SDL_FRect& reach) {
        return reach.x < static_cast<float>(patch.x + patch.w) && static_cast<float>(patch.x) < reach.x + reach.w &&
               reach.y < static_cast<float>(patch.y + patch.h) && static_cast<float>(patch.y) < reach.y + reach.h;
    }

    // Whether the next draw, over `box` with that alpha (0 to 255), shows. An `opaque` one hides
    // everything before it when it fills the screen. `look` tells draws over the same box apart (see
    // LookHash), or is kChanging. A draw that does not keep to its box gives the `reach` of the
    // pixels it may change instead (words past it, a turned picture's corners, a video's see-through
    // edges); it is left out when that is off the screen. An `exact` draw copies or fills pixels one
    // to one, so a clip leaves the pixels inside it as they were (a scaled or turned one may not).
    bool shows(const SDL_FRect& box, int alpha, bool opaque, std::uint64_t look,
               std::optional<SDL_FRect> reach = std::nullopt, bool exact = false);
    // The draws the frame's last drawing walk left out.
    size_t skipped() const { return skipped_; }

private:
    bool fillsScreen(const SDL_FRect& box) const;
    bool offScreen(const SDL_FRect& box) const;
    // With a pixel of margin round it, for the rounding of its edges.
    static SDL_FRect withMargin(const SDL_FRect& reach);
    std::optional<SDL_Rect> viewClip() const {
        if (!clip_) return std::nullopt;
        return clipPixels(*clip_);
    }

    SDL_Renderer* renderer_;
    int width_ = 0;
    int height_ = 0;
    bool skipping_ = false;
    bool measuring_ = false;
    size_t next_ = 0;
    size_t coveredBefore_ = 0;
    size_t skipped_ = 0;
    bool covered_ = false;
    std::vector<Drawn> drawn_;
    bool heldLast_ = false;
    std::optional<SDL_FRect> clip_;
    const std::vector<SDL_Rect>* patches_ = nullptr;
    SDL_FRect lastReach_{};
    bool lastExact_ = false;
};

} // namespace paw::platform
