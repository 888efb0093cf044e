#pragma once

#include "engine/Math.hpp"

// The few colours every window and button of the game shares, so they stay one look.
namespace paw::scenes::ui {

inline constexpr engine::Color kPaperColor{0.95f, 0.93f, 0.85f, 1};
inline constexpr engine::Color kInkColor{0.15f, 0.15f, 0.2f, 1};
inline constexpr engine::Color kDarkColor{0.2f, 0.2f, 0.25f, 1};
inline constexpr engine::Color kBlueColor{0.3f, 0.45f, 0.7f, 1};
inline constexpr engine::Color kGoldColor{0.98f, 0.8f, 0.25f, 1};

} // namespace paw::scenes::ui
