#pragma once

#include "engine/math/Math.hpp"

// The few colours every window and button of the game shares, so they stay one look.
namespace paw::scenes::ui {

inline constexpr engine::Color kPaperColor{0.95f, 0.93f, 0.85f, 1};
inline constexpr engine::Color kInkColor{0.15f, 0.15f, 0.2f, 1};
inline constexpr engine::Color kDarkColor{0.2f, 0.2f, 0.25f, 1};
inline constexpr engine::Color kBlueColor{0.3f, 0.45f, 0.7f, 1};
inline constexpr engine::Color kGoldColor{0.98f, 0.8f, 0.25f, 1};
// The daily rewards' windows: cream cards, warm rows, green buttons, brown ink.
inline constexpr engine::Color kCreamColor{0.98f, 0.95f, 0.85f, 1};
inline constexpr engine::Color kRowColor{0.93f, 0.9f, 0.8f, 1};
inline constexpr engine::Color kGreenColor{0.55f, 0.8f, 0.55f, 1};
inline constexpr engine::Color kBrownColor{0.2f, 0.15f, 0.1f, 1};

} // namespace paw::scenes::ui
