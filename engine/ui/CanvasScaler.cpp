/*
 * Turns the screen size into a scale factor and has the canvas on the same object refit when a
 * setting changes; Canvas::refresh then calls back into scaleFactorFor.
 */
#include "engine/ui/CanvasScaler.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/math/Mathf.hpp"

#include <cmath>

namespace paw::engine {

void CanvasScaler::setReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    refreshCanvas();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = Mathf::clamp01(match);
    refreshCanvas();
}

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
    float logWidth = std::log2(screen.x / referenceResolution_.x);
    float logHeight = std::log2(screen.y / referenceResolution_.y);
    // With a reference of 800 x 600, a 1600 x 600 screen gives logs 1 and 0: factor 2 at match 0,
    // about 1.41 at 0.5.
    return std::exp2(Mathf::lerp(logWidth, logHeight, match_));
}

void CanvasScaler::refreshCanvas() {
    if (auto* canvas = getComponent<Canvas>()) canvas->refresh();
}

} // namespace paw::engine
