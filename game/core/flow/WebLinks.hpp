#pragma once

#include <string_view>

// Addresses the link buttons open; settings of the release.
namespace paw::webLinks {
inline constexpr std::string_view makerSite = "https://www.pawville.example/";
inline constexpr std::string_view infoVideo = "https://www.pawville.example/video";
inline constexpr std::string_view howToDailyVideo = "https://www.pawville.example/daily-video";
// The makers' social page, where the like window sends the player.
inline constexpr std::string_view socialPage = "https://www.pawville.example/social";
// The game's page in the store, where the rate button sends the player when no in-app review comes.
inline constexpr std::string_view storePage = "https://www.pawville.example/store/pawville";
// How to allow the microphone again in the system settings.
inline constexpr std::string_view permissionsHelpVideo = "https://www.pawville.example/permissions-video";
// How to switch the game service on in the system settings.
inline constexpr std::string_view gameServiceHelpVideo = "https://www.pawville.example/game-service-video";
// Each breed's real dog has its profile page on the social network.
inline constexpr std::string_view firstBreedPage = "https://www.pawville.example/social/bordercolli";
inline constexpr std::string_view secondBreedPage = "https://www.pawville.example/social/shibainu";
} // namespace paw::webLinks
