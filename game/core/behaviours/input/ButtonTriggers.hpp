#pragma once

#include <string_view>

// Triggers of the buttons' and windows' animations.
namespace paw::buttonTriggers {
inline constexpr std::string_view in = "in";
inline constexpr std::string_view start = "start";
inline constexpr std::string_view Out = "Out";
} // namespace paw::buttonTriggers
