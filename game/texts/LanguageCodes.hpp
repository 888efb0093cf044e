#pragma once

#include <array>
#include <string_view>

// The four language codes the game stores and every text getter takes, compared exactly.
namespace paw::languages {

inline constexpr std::string_view usa = "USA";
inline constexpr std::string_view german = "GERMAN";
inline constexpr std::string_view france = "FRANCE";
inline constexpr std::string_view mexico = "MEXICO";

// In the order of the texts of a table row.
inline constexpr std::array<std::string_view, 4> all{usa, german, france, mexico};

} // namespace paw::languages
