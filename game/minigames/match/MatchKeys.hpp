#pragma once

#include <string_view>

// The match game's saved keys besides the star records (nodeLogic's) and "maxLevelMatchy".
namespace paw::keys {
inline constexpr std::string_view openLevel = "OpenLevel";
inline constexpr std::string_view matchyTutorialDone = "MatchyTutorialDone";
inline constexpr std::string_view coinsClaimed = "coinsClaimed";
inline constexpr std::string_view maxLevelMatchyRestored = "maxLevelMatchyRestored";
} // namespace paw::keys
