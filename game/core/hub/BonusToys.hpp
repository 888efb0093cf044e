#pragma once

#include <string_view>

// The four toys that can be given as a reward instead of reached by level. Each name is also the
// save-file key of its mark.
namespace paw::bonusToys {
inline constexpr std::string_view bone1 = "bonusBone1";
inline constexpr std::string_view bone2 = "bonusBone2";
inline constexpr std::string_view catToy1 = "bonusCatToy1";
inline constexpr std::string_view catToy2 = "bonusCatToy2";
} // namespace paw::bonusToys
