#pragma once

#include <SDL.h>

#include <cstddef>

namespace paw::platform {

// Which of a frame's draws can show. A frame is walked twice: the first walk only finds the last
// opaque draw over the whole screen, the second draws what comes from it on, leaving out what is
// fully transparent or off the screen. Every draw asks in the same order on both walks.
class PaintGate {
public:
    // A new frame on a screen of that size; without skipping every draw shows.
    void begin(int width, int height, bool skipping);
    // From the first walk to the drawing one.
    void startDrawing() {
        measuring_ = false;
        next_ = 0;
    }
    bool measuring() const { return skipping_ && measuring_; }
    bool skipping() const { return skipping_; }
    // Whether a draw of the frame hides the whole screen, so nothing under it needs clearing.
    bool covered() const { return covered_; }

    // Whether the next draw, over `box` with that alpha (0 to 255), shows. An `opaque` one hides
    // everything before it when it fills the screen; a `bounded` one draws nothing outside its box.
    bool shows(const SDL_FRect& box, int alpha, bool opaque, bool bounded = true);
    // The draws the frame's drawing walk left out.
    size_t skipped() const { return skipped_; }

private:
    bool fillsScreen(const SDL_FRect& box) const;
    bool offScreen(const SDL_FRect& box) const;

    int width_ = 0;
    int height_ = 0;
    bool skipping_ = false;
    bool measuring_ = false;
    size_t next_ = 0;
    size_t coveredBefore_ = 0;
    size_t skipped_ = 0;
    bool covered_ = false;
};

} // namespace paw::platform
