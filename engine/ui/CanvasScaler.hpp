#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

namespace paw::engine {

// Scales the canvas on its object with the screen: the UI is laid out for a reference resolution
// and grows with the screen's width, its height, or a blend of both.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 r);
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    // Blends the width and height ratios in log space, so a screen twice as wide and half as high
    // keeps a factor of one at a match of 0.5.
    float scaleFactorFor(Vector2 screen) const;

private:
    void refreshCanvas();

    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

} // namespace paw::engine
