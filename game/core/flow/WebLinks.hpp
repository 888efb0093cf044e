#pragma once

#include <string_view>

// Addresses the link buttons open; settings of the release.
namespace paw::webLinks {
inline constexpr std::string_view makerSite = "https://www.pawville.example/";
inline constexpr std::string_view infoVideo = "https://www.pawville.example/video";
inline constexpr std::string_view howToDailyVideo = "https://www.pawville.example/daily-video";
} // namespace paw::webLinks
