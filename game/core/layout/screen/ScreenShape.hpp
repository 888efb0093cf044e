#pragma once

#include "engine/math/Math.hpp"

// How the layout components tell a tablet and a notch from the screen's numbers.
namespace paw::screenShape {

// Below these width-to-height ratios a screen counts as a tablet.
inline constexpr double tabletRatio = 1.4;
inline constexpr double imageTabletRatio = 1.44;
inline constexpr double homeTabletRatio = 1.6;

// Width over height, as a single-precision quotient.
float ratio(float width, float height);
// The float is widened and compared strictly: a 7:5 screen is a tablet at 1.4, a 16:10 one is not
// at 1.6, and a ratio that is not a number is a phone.
bool isTablet(float ratio, double threshold);
// A left inset that is neither 0 nor the whole width.
bool hasNotch(engine::Rect safeArea, float screenWidth);

} // namespace paw::screenShape
