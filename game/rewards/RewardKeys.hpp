#pragma once

#include <string_view>

// Save-file and preference keys of the rewards.
namespace paw::keys {
inline constexpr std::string_view AchievementsList = "AchievementsList";
inline constexpr std::string_view daySavedNewLevel = "daySavedNewLevel";                   // + breed
inline constexpr std::string_view lastReward = "lastReward";                               // preference
inline constexpr std::string_view retentionRewardClaimedInt = "retentionRewardClaimedInt"; // save file
inline constexpr std::string_view dayRewardSaved = "dayRewardSaved";                       // save file
} // namespace paw::keys
