#include "platform/window/PaintGate.hpp"

#include "platform/window/LookHash.hpp"
#include "platform/window/SdlDraw.hpp"

#include <algorithm>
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
    drawn_.clear();
    patches_ = nullptr;
    heldLast_ = false;
    clip_.reset();
}

bool PaintGate::shows(const SDL_FRect& box, int alpha, bool opaque, std::uint64_t look,
                      std::optional<SDL_FRect> reach, bool exact) {
    const size_t at = next_++;
    heldLast_ = false;
    if (!skipping_) return true;
    const SDL_FRect changed = clip_ ? overlap(reach ? *reach : box, *clip_) : reach ? *reach : box;
    const bool visible = alpha > 0 && changed.w > 0 && changed.h > 0 && !offScreen(changed);
    if (measuring_) {
        if (opaque && alpha >= 255 && fillsScreen(clip_ ? overlap(box, *clip_) : box)) {
            coveredBefore_ = at;
            covered_ = true;
        }
        const std::uint64_t key = (LookHash() << look << box << alpha << opaque << changed).value();
        drawn_.push_back({key, withMargin(changed), visible, look == kChanging, exact});
        return false;
    }
    if (at < coveredBefore_ || !visible) {
        ++skipped_;
        return false;
    }
    if (patches_) {
        lastReach_ = withMargin(changed);
        lastExact_ = at < drawn_.size() && drawn_[at].exact;
        heldLast_ = std::none_of(patches_->begin(), patches_->end(),
                                 [&](const SDL_Rect& patch) { return touches(patch, lastReach_); });
        return !heldLast_;
    }
    return true;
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

SDL_FRect PaintGate::withMargin(const SDL_FRect& reach) {
    const float left = std::floor(reach.x) - 1, top = std::floor(reach.y) - 1;
    return {left, top, std::ceil(reach.x + reach.w) + 1 - left, std::ceil(reach.y + reach.h) + 1 - top};
}

} // namespace paw::platform
