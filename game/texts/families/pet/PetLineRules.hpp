#pragma once

#include "game/core/hub/ReturnInfoKeys.hpp"

#include <string_view>

// Shared by the families of the pet's lines.
namespace paw::petlines {

// What a pet line gives for a breed, number or key that no screen passes.
inline constexpr std::string_view fallback = ":)";

// The second breed often has fewer variants of a line than the first.
constexpr int variantsFor(std::string_view breed, int borderCollie, int shibaInu) {
    return breed == breeds::shibaInu ? shibaInu : borderCollie;
}

} // namespace paw::petlines
