#pragma once

#include <string_view>

// Tags the contact behaviours react to.
namespace paw::contactTags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view poop = "poop"; // the droppings
} // namespace paw::contactTags
