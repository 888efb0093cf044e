#pragma once

#include <string_view>

namespace paw::craneTags {
// Every spawn the claw can take.
inline constexpr std::string_view pickUp = "PickUp";
// A prize on the shelf: the sink leaves it.
inline constexpr std::string_view close = "Close";
inline constexpr std::string_view leafy = "leafy";
inline constexpr std::string_view poop = "poop";
} // namespace paw::craneTags
