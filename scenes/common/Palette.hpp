#pragma once

#include "engine/math/Math.hpp"

// The colours every window, button and picture of the game shares, so they stay one look. The
// picture tool reads this file too: a picture table row names its colours without the k and Color.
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
// The pictures' own: buttons, badges, bars and the guide.
inline constexpr engine::Color kWhiteColor{1.0f, 1.0f, 1.0f, 1};
inline constexpr engine::Color kGreyColor{0.62f, 0.62f, 0.66f, 1};
inline constexpr engine::Color kRedColor{0.88f, 0.3f, 0.32f, 1};
inline constexpr engine::Color kOrangeColor{0.96f, 0.6f, 0.2f, 1};
inline constexpr engine::Color kSkyColor{0.45f, 0.72f, 0.92f, 1};
inline constexpr engine::Color kTealColor{0.3f, 0.7f, 0.68f, 1};
inline constexpr engine::Color kPurpleColor{0.6f, 0.45f, 0.78f, 1};
inline constexpr engine::Color kPinkColor{0.95f, 0.6f, 0.72f, 1};
inline constexpr engine::Color kWoodColor{0.55f, 0.36f, 0.2f, 1};
inline constexpr engine::Color kOwlColor{0.6f, 0.42f, 0.26f, 1};
inline constexpr engine::Color kOwlBellyColor{0.93f, 0.84f, 0.66f, 1};

} // namespace paw::scenes::ui
