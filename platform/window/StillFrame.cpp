#include "platform/window/StillFrame.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw::platform {

namespace {
// Below this share of the screen the copy of the picture costs about what it saves.
constexpr double kLeastShare = 0.5;
// A draw joins the picture once it stayed the same for this many frames, so one that changes every
// few frames does not make the picture again each time.
constexpr int kSteadyFrames = 3;
// A new picture leaves out what lies within this share of the screen's height of a draw that
// changes by itself: a butterfly flying over the flowers would otherwise make the picture again
// each time it reaches one.
constexpr float kMovingRoom = 0.05f;
// A picture that still holds is made again only when it would hold this much more of the screen.
constexpr double kGainWorthMaking = 0.1;

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect grown(const SDL_FRect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
} // namespace

std::vector<bool> StillFrame::sortOut(const std::vector<PaintGate::Drawn>& draws, size_t from,
                                      const std::function<bool(size_t)>& steady, float room) const {
    std::vector<bool> kept(draws.size(), false);
    std::vector<SDL_FRect> live;
    for (size_t i = from; i < draws.size(); ++i) {
        const PaintGate::Drawn& d = draws[i];
        if (!d.shows) continue;
        const bool clear = std::none_of(live.begin(), live.end(), [&](const SDL_FRect& r) { return overlap(r, d.reach); });
        const bool still = !d.changing && steady(i);
        if (clear && still)
            kept[i] = true;
        else
            live.push_back(still ? d.reach : grown(d.reach, room));
    }
    return kept;
}

double StillFrame::share(const std::vector<PaintGate::Drawn>& draws, const std::vector<bool>& kept) const {
    const SDL_FRect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    double area = 0;
    for (size_t i = 0; i < draws.size() && i < kept.size(); ++i) {
        SDL_FRect inside;
        if (kept[i] && SDL_IntersectFRect(&draws[i].reach, &screen, &inside)) area += double(inside.w) * inside.h;
    }
    return area / (double(width_) * height_);
}

StillFrame::Use StillFrame::plan(const std::vector<PaintGate::Drawn>& draws, size_t from, int width, int height,
                                 std::uint64_t ground) {
    std::vector<std::uint64_t> keys(draws.size());
    std::transform(draws.begin(), draws.end(), keys.begin(), [](const PaintGate::Drawn& d) { return d.key; });
    const bool sameScreen = width == width_ && height == height_;
    if (!sameScreen || keys.size() != last_.size()) sameFor_.assign(keys.size(), 0);
    else
        for (size_t i = 0; i < keys.size(); ++i) sameFor_[i] = keys[i] == last_[i] ? sameFor_[i] + 1 : 0;
    const std::vector<bool> steady = sortOut(
        draws, from, [&](size_t i) { return sameFor_[i] >= kSteadyFrames; }, kMovingRoom * static_cast<float>(height));
    const bool holds = picture_ && sameScreen && from == from_ && ground == ground_ && keys.size() == keys_.size() &&
                       sortOut(draws, from, [&](size_t i) { return kept_[i] && keys[i] == keys_[i]; }, 0) == kept_;
    last_ = keys;
    width_ = width;
    height_ = height;
    const double steadyShare = share(draws, steady);
    if (holds && steadyShare < share(draws, kept_) + kGainWorthMaking) return Use::Reuse;
    if (unreadable_ || steadyShare < kLeastShare) {
        picture_.reset();
        kept_.clear();
        return Use::None;
    }
    kept_ = steady;
    keys_ = std::move(keys);
    from_ = from;
    ground_ = ground;
    return Use::Capture;
}

void StillFrame::show() {
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
}

// Read back rather than drawn into a picture of its own: blending into the screen's own pixel
// format is what makes the kept pixels the same as drawn ones.
void StillFrame::capture() {
    int w = 0, h = 0;
    if (picture_) SDL_QueryTexture(picture_.get(), nullptr, nullptr, &w, &h);
    if (!picture_ || w != width_ || h != height_) {
        // In the window's own format the copy back is a plain copy.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        format_ = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
        picture_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width_, height_));
        if (!picture_ && format_ != SDL_PIXELFORMAT_ARGB8888) {
            format_ = SDL_PIXELFORMAT_ARGB8888;
            picture_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width_, height_));
        }
        if (picture_) {
            SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    const bool read = picture_ && SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) == 0 &&
                      SDL_RenderReadPixels(renderer_, nullptr, format_, pixels, pitch) == 0;
    if (pixels) SDL_UnlockTexture(picture_.get());
    if (read) return;
    spdlog::warn("StillFrame.capture: the screen cannot be kept ({}), every draw is drawn from now on", SDL_GetError());
    picture_.reset();
    unreadable_ = true;
}

} // namespace paw::platform
