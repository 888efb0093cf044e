#include "platform/window/StillFrame.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace paw::platform {

namespace {
// Past this share of the screen drawn again, the copy of the picture costs about what it saves.
constexpr double kMostPatched = 0.5;
// A draw joins the picture once it stayed the same for this many frames, so one that changes every
// few frames does not make the picture again each time.
constexpr int kSteadyFrames = 3;
// A picture that still holds is made again only when a new one would draw this much less of the
// screen again each frame.
constexpr double kGainWorthMaking = 0.1;

// The screen's pixels a reach may touch.
SDL_Rect pixelsOf(const SDL_FRect& r, int width, int height) {
    const int left = std::max(0, static_cast<int>(std::floor(r.x)));
    const int top = std::max(0, static_cast<int>(std::floor(r.y)));
    const int right = std::min(width, static_cast<int>(std::ceil(r.x + r.w)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(r.y + r.h)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holdsWhole(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Patches that meet become one, so no pixel is drawn into twice.
bool join(std::vector<SDL_Rect>& patches) {
    for (size_t a = 0; a < patches.size(); ++a)
        for (size_t b = a + 1; b < patches.size(); ++b)
            if (meet(patches[a], patches[b])) {
                patches[a] = around(patches[a], patches[b]);
                patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(b));
                return true;
            }
    return false;
}
} // namespace

std::vector<SDL_Rect> StillFrame::patchesFor(const std::vector<PaintGate::Drawn>& draws, size_t from,
                                             const std::vector<bool>& kept, std::vector<SDL_Rect> stale) const {
    std::vector<SDL_Rect> patches = std::move(stale);
    for (size_t i = from; i < draws.size(); ++i)
        if (const SDL_Rect r = pixelsOf(draws[i].reach, width_, height_);
            draws[i].shows && !kept[i] && r.w > 0 && r.h > 0)
            patches.push_back(r);
    for (bool grew = true; grew;) {
        while (join(patches)) {
        }
        grew = false;
        for (size_t i = from; i < draws.size(); ++i) {
            if (!draws[i].shows || draws[i].exact) continue;
            const SDL_Rect r = pixelsOf(draws[i].reach, width_, height_);
            for (SDL_Rect& patch : patches)
                if (meet(patch, r) && !holdsWhole(patch, r)) {
                    patch = around(patch, r);
                    grew = true;
                }
        }
    }
    return patches;
}

std::vector<bool> StillFrame::stillKept(const std::vector<PaintGate::Drawn>& draws, size_t from) const {
    std::vector<bool> kept(draws.size(), false);
    size_t next = 0;
    for (size_t i = from; i < draws.size() && next < keptKeys_.size(); ++i)
        if (const PaintGate::Drawn& d = draws[i]; d.shows && !d.changing && d.key == keptKeys_[next]) {
            kept[i] = true;
            ++next;
        }
    if (next < keptKeys_.size()) kept.clear();
    return kept;
}

double StillFrame::share(const std::vector<SDL_Rect>& patches) const {
    double area = 0;
    for (const SDL_Rect& patch : patches)
        area += double(patch.w) * patch.h;
    return area / (double(width_) * height_);
}

StillFrame::Use StillFrame::plan(const std::vector<PaintGate::Drawn>& draws, size_t from, bool covered, int width,
                                 int height, std::uint64_t ground) {
    const bool sameScreen = width == width_ && height == height_;
    width_ = width;
    height_ = height;
    // Matched by look rather than by place, so a draw that comes or goes leaves the others steady.
    std::unordered_map<std::uint64_t, int> sameFor;
    for (const PaintGate::Drawn& d : draws) {
        const auto before = sameFor_.find(d.key);
        sameFor.emplace(d.key, sameScreen && before != sameFor_.end() ? before->second + 1 : 0);
    }
    sameFor_ = std::move(sameFor);
    std::vector<bool> steady(draws.size(), false);
    for (size_t i = from; i < draws.size(); ++i)
        steady[i] = draws[i].shows && !draws[i].changing && sameFor_[draws[i].key] >= kSteadyFrames;
    std::vector<SDL_Rect> steadyPatches = patchesFor(draws, from, steady);
    if (picture_ && sameScreen && covered == covered_ && ground == ground_) {
        std::vector<bool> still = stillKept(draws, from);
        std::vector<SDL_Rect> patches = still.empty() ? std::vector<SDL_Rect>{} : patchesFor(draws, from, still, stale_);
        if (!still.empty() && share(patches) <= kMostPatched &&
            share(patches) < share(steadyPatches) + kGainWorthMaking) {
            kept_ = std::move(still);
            patches_ = std::move(patches);
            return Use::Reuse;
        }
    }
    if (unreadable_ || std::ranges::count(steady, true) == 0 || share(steadyPatches) > kMostPatched) {
        picture_.reset();
        kept_.clear();
        keptKeys_.clear();
        patches_.clear();
        stale_.clear();
        return Use::None;
    }
    keptKeys_.clear();
    for (size_t i = 0; i < draws.size(); ++i)
        if (steady[i]) keptKeys_.push_back(draws[i].key);
    kept_ = std::move(steady);
    stale_ = steadyPatches;
    patches_ = std::move(steadyPatches);
    covered_ = covered;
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
