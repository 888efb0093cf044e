/*
 * Small stateless helpers for windows over the game: one draws a filled button, one tests a pixel
 * against a box, and one sorts input events from the rest.
 */
#include "platform/window/SdlOverlayParts.hpp"

#include "platform/window/TextPainter.hpp"

namespace paw::platform {

void drawOverlayButton(SDL_Renderer* renderer, TextPainter& text, const SDL_FRect& box,
                       const std::string& label, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &box);
    text.drawCentred(label, box, kOverlayLabelSize, kOverlayLabelInk);
}

bool overlayHit(const SDL_FRect& box, int x, int y) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // All four edges count as inside: a box at x 10 with width 20 takes 10 to 30 inclusive.
    return fx >= box.x && fx <= box.x + box.w && fy >= box.y && fy <= box.y + box.h;
}

bool isOverlayInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return true;
    // Window, quit and other events answer false, so a caller that keeps overlay input still lets
    // them through.
    default:
        return false;
    }
}

} // namespace paw::platform
