/*
 * Holds the unit, game and placement ids plus the test switch as compile-time constants; the awake
 * of AdsNetOne and of AdsNetTwo copies the ones it uses into its own fields, so a changed id takes
 * effect only in a new build.
 */
#pragma once

#include <array>
#include <string_view>

// The ad networks' ids: settings of the release.
namespace paw::adSettings {
inline constexpr std::string_view rewardedUnit = "pawville-rewarded";
inline constexpr std::string_view interstitialUnit = "pawville-interstitial";
inline constexpr std::string_view testRewardedUnit = "pawville-test-rewarded";
inline constexpr std::string_view testInterstitialUnit = "pawville-test-interstitial";
inline constexpr std::array<std::string_view, 1> testDevices{"pawville-test-device"};
inline constexpr std::string_view netTwoGameId = "pawville-game";
inline constexpr std::string_view netTwoRewarded = "Rewarded_Android";
inline constexpr std::string_view netTwoInterstitial = "Interstitial_Android";
inline constexpr bool netTwoTestMode = false;
} // namespace paw::adSettings
