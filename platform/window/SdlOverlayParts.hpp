#pragma once

#include "engine/math/Math.hpp"

#include <SDL.h>

#include <string>

namespace paw::platform {

class TextPainter;

// The pieces the desktop's own windows over the game share (the ad screen, the survey, the share sheet).

// The pixel size of a button's label.
inline constexpr int kOverlayLabelSize = 28;
inline constexpr engine::Color kOverlayLabelInk{1, 1, 1, 1};

// A filled button with its label in the middle.
void drawOverlayButton(SDL_Renderer* renderer, TextPainter& text, const SDL_FRect& box,
                       const std::string& label, SDL_Color color);
// Whether SDL's pixel (origin top-left) falls in the box.
bool overlayHit(const SDL_FRect& box, int x, int y);
// A pointer, touch or key event, which a window up over the game keeps from it.
bool isOverlayInput(const SDL_Event& event);

} // namespace paw::platform
