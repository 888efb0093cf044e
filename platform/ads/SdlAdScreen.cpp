/*
 * Draws simulated ads and the consent form over the window and reports what the player does.
 * showAd and showConsentForm only store the request and its callback; tick runs the ad's
 * countdown, paint draws the current state and handle turns clicks into answers. The form goes
 * before an ad throughout: it is drawn alone, takes the clicks and stops the countdown.
 */
#include "platform/ads/SdlAdScreen.hpp"

#include "platform/window/SdlDraw.hpp"
#include "platform/window/SdlOverlayParts.hpp"
#include "platform/window/TextPainter.hpp"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace paw::platform {

namespace {
constexpr engine::Color kCover{0.08f, 0.09f, 0.14f, 1};
constexpr engine::Color kPanel{0.95f, 0.93f, 0.85f, 1};
constexpr engine::Color kLight{1, 1, 1, 1};
constexpr engine::Color kDark{0.1f, 0.1f, 0.12f, 1};
constexpr SDL_Color kCloseColor{70, 70, 80, 255};
constexpr SDL_Color kAcceptColor{40, 140, 70, 255};
constexpr SDL_Color kDeclineColor{150, 60, 60, 255};
constexpr float kButtonW = 200;
constexpr float kButtonH = 64;
constexpr float kMargin = 24;

struct Layout {
    SDL_FRect close, accept, decline;
};

// Worked out afresh from the output size for both drawing and hit tests, so the buttons are hit
// where they are drawn, also after a resize.
Layout layoutOf(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    // At 1280 x 720, close starts at x 1056, accept spans 428 to 628 and decline starts at 652,
    // leaving kMargin between the two.
    return {.close = {fw - kButtonW - kMargin, kMargin, kButtonW, kButtonH},
            .accept = {fw / 2 - kButtonW - kMargin / 2, fh / 2 + 40, kButtonW, kButtonH},
            .decline = {fw / 2 + kMargin / 2, fh / 2 + 40, kButtonW, kButtonH}};
}

} // namespace

SdlAdScreen::SdlAdScreen(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<TextPainter>(renderer)) {}

SdlAdScreen::~SdlAdScreen() = default;

void SdlAdScreen::showAd(const Ad& ad, std::function<void(bool watchedToEnd)> closed) {
    // One at a time: a new ad ends one still up as closed early.
    if (ad_) endAd(false);
    ad_ = ad;
    closed_ = std::move(closed);
    left_ = kAdSeconds;
}

void SdlAdScreen::showConsentForm(bool /*scriptedAccept*/, std::function<void(bool accepted)> answered) {
    form_ = std::move(answered);
}

void SdlAdScreen::endAd(bool watched) {
    ad_.reset();
    // The ad and its callback are cleared before the call, so a callback that shows the next ad
    // does not have it wiped on return.
    if (auto closed = std::exchange(closed_, nullptr)) closed(watched);
}

void SdlAdScreen::tick(float seconds) {
    if (!ad_ || form_) return;
    left_ -= seconds;
    if (left_ <= 0) endAd(true);
}

void SdlAdScreen::paint() {
    if (!showing()) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const Layout at = layoutOf(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (form_) {
        setDrawColor(renderer_, {0, 0, 0, 0.6f});
        const SDL_FRect all{0, 0, fw, fh};
        SDL_RenderFillRectF(renderer_, &all);
        const SDL_FRect panel{fw / 2 - 320, fh / 2 - 160, 640, 320};
        setDrawColor(renderer_, kPanel);
        SDL_RenderFillRectF(renderer_, &panel);
        text_->drawCentred("Ads and your data", {panel.x, panel.y + 20, panel.w, 60}, 36, kDark);
        text_->drawCentred("May our ad partners use your data to choose the ads you see?",
                           {panel.x, panel.y + 90, panel.w, 50}, 20, kDark);
        drawOverlayButton(renderer_, *text_, at.accept, "Accept", kAcceptColor);
        drawOverlayButton(renderer_, *text_, at.decline, "Decline", kDeclineColor);
        return;
    }
    setDrawColor(renderer_, kCover);
    const SDL_FRect all{0, 0, fw, fh};
    SDL_RenderFillRectF(renderer_, &all);
    const std::string kind = ad_->rewarded ? "Rewarded ad" : "Ad";
    text_->drawCentred(fmt::format("{} - network {}", kind, ad_->network), {0, fh / 2 - 120, fw, 60}, 44,
                       kLight);
    // Rounded up, so 2.3 s left reads as 3 and the count does not show 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(left_));
    const std::string countdown = ad_->rewarded ? fmt::format("Reward in {} s", seconds)
                                                : fmt::format("The game goes on in {} s", seconds);
    text_->drawCentred(countdown, {0, fh / 2 + 20, fw, 60}, 36, kLight);
    drawOverlayButton(renderer_, *text_, at.close, "Close", kCloseColor);
}

bool SdlAdScreen::handle(const SDL_Event& event) {
    if (!showing()) return false;
    if (event.type == SDL_MOUSEBUTTONUP) {
        const Layout at = layoutOf(renderer_);
        const int x = event.button.x;
        const int y = event.button.y;
        if (form_) {
            // A click beside both buttons leaves the form up. On a hit form_ is emptied before its
            // callback runs, so the callback may ask for a new form.
            if (overlayHit(at.accept, x, y) || overlayHit(at.decline, x, y))
                std::exchange(form_, nullptr)(overlayHit(at.accept, x, y));
        } else if (overlayHit(at.close, x, y)) {
            // tick ends the ad once its time runs out, so a click while time is left reports it as
            // closed early.
            endAd(left_ <= 0);
        }
    }
    // The click that closes the overlay gets this answer too, as showing() was tested before it
    // was handled.
    return isOverlayInput(event);
}

} // namespace paw::platform
