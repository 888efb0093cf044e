/*
 * Draws the survey panel over the game and turns mouse releases on its two buttons into the end of
 * the waiting survey. No visibility flag is kept here: the survey object is asked each time, so
 * the window appears once a request waits and goes as soon as complete() or dismiss() clears it.
 * Painting and hit testing take their rectangles from the same layout function, worked out afresh
 * from the renderer's output size, so they still agree after a resize.
 */
#include "platform/ads/SdlSurveyScreen.hpp"

#include "platform/ads/SimulatedSurvey.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SdlOverlayParts.hpp"
#include "platform/window/TextPainter.hpp"

namespace paw::platform {

namespace {
constexpr engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Color kPanel{0.95f, 0.93f, 0.85f, 1};
constexpr engine::Color kDark{0.1f, 0.1f, 0.12f, 1};
constexpr SDL_Color kDoneColor{40, 140, 70, 255};
constexpr SDL_Color kCloseColor{70, 70, 80, 255};
constexpr float kPanelW = 640, kPanelH = 320;
constexpr float kButtonW = 200, kButtonH = 64, kGap = 24;

struct Layout {
    SDL_FRect panel, done, close;
};

// At 1280x720 the panel's corner is (320, 200), Done spans x 428 to 628 and Close 652 to 852, both
// from y 400; the 24 pixel gap sits on the centre line.
Layout layoutOf(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const SDL_FRect panel{fw / 2 - kPanelW / 2, fh / 2 - kPanelH / 2, kPanelW, kPanelH};
    const float row = fh / 2 + 40;
    return {.panel = panel,
            .done = {fw / 2 - kButtonW - kGap / 2, row, kButtonW, kButtonH},
            .close = {fw / 2 + kGap / 2, row, kButtonW, kButtonH}};
}
} // namespace

SdlSurveyScreen::SdlSurveyScreen(SDL_Renderer* renderer, SimulatedSurvey& survey)
    : renderer_(renderer), survey_(survey), text_(std::make_unique<TextPainter>(renderer)) {}

SdlSurveyScreen::~SdlSurveyScreen() = default;

bool SdlSurveyScreen::showing() const {
    return survey_.waiting();
}

void SdlSurveyScreen::paint() {
    if (!showing()) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Layout at = layoutOf(renderer_);
    // Without blending the shade's 0.6 alpha would be ignored and the game behind would turn solid
    // black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, kShade);
    const SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderFillRectF(renderer_, &all);
    setDrawColor(renderer_, kPanel);
    SDL_RenderFillRectF(renderer_, &at.panel);
    text_->drawCentred("Survey", {at.panel.x, at.panel.y + 20, at.panel.w, 60}, 36, kDark);
    text_->drawCentred(SimulatedSurvey::question, {at.panel.x, at.panel.y + 90, at.panel.w, 50}, 24, kDark);
    drawOverlayButton(renderer_, *text_, at.done, "Done", kDoneColor);
    drawOverlayButton(renderer_, *text_, at.close, "Close", kCloseColor);
}

bool SdlSurveyScreen::handle(const SDL_Event& event) {
    if (!showing()) return false;
    if (event.type == SDL_MOUSEBUTTONUP) {
        const Layout at = layoutOf(renderer_);
        if (overlayHit(at.done, event.button.x, event.button.y))
            survey_.complete();
        else if (overlayHit(at.close, event.button.x, event.button.y))
            survey_.dismiss();
    }
    // The answer depends on the kind of event, not on whether a button was hit or the survey has
    // just ended.
    return isOverlayInput(event);
}

} // namespace paw::platform
