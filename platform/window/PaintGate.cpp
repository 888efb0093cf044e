#include "platform/window/PaintGate.hpp"

#include <cmath>

namespace paw::platform {

void PaintGate::begin(int width, int height, bool skipping) {
    width_ = width;
    height_ = height;
    skipping_ = skipping;
    measuring_ = skipping;
    next_ = 0;
    coveredBefore_ = 0;
    skipped_ = 0;
    covered_ = false;
}

bool PaintGate::shows(const SDL_FRect& box, int alpha, bool opaque, bool bounded) {
    const size_t at = next_++;
    if (!skipping_) return true;
    if (measuring_) {
        if (opaque && alpha >= 255 && fillsScreen(box)) {
            coveredBefore_ = at;
            covered_ = true;
        }
        return false;
    }
    const bool shown = at >= coveredBefore_ && alpha > 0 && !(bounded && offScreen(box));
    if (!shown) ++skipped_;
    return shown;
}

// Both as given and on whole pixels, as a copy at its own size lands.
bool PaintGate::fillsScreen(const SDL_FRect& box) const {
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float left = std::round(box.x), top = std::round(box.y);
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= w && box.y + box.h >= h && left <= 0 && top <= 0 &&
           left + std::round(box.w) >= w && top + std::round(box.h) >= h;
}

bool PaintGate::offScreen(const SDL_FRect& box) const {
    return box.x >= static_cast<float>(width_) || box.y >= static_cast<float>(height_) || box.x + box.w <= 0 ||
           box.y + box.h <= 0;
}

} // namespace paw::platform
