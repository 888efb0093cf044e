#pragma once

#include <string>
#include <string_view>

// The stored sponsorship and the world message, in the save file unless said.
namespace paw::keys {
inline constexpr std::string_view sponsorshipVersion = "sponsorshipA_version";
inline constexpr std::string_view sponsorshipDogtext = "sponsorshipA_dogtext";
inline constexpr std::string_view sponsorshipText = "sponsorshipA_text";
inline constexpr std::string_view sponsorshipUrl = "sponsorshipA_url";
inline constexpr std::string_view sponsorshipMinTextSize = "sponsorshipA_minTextSize";
inline constexpr std::string_view sponsorshipMaxTextSize = "sponsorshipA_maxTextSize";
inline constexpr std::string_view sponsorshipClaimed = "sponsorshipA_version_Claimed";
inline constexpr std::string_view checkedSponsorOnGameStart = "checkedSponsorOnGameStart";
// 1 once that picture was downloaded.
inline std::string sponsorshipFileDownloaded(std::string_view fileName) {
    return "sponsorship" + std::string(fileName) + "_version";
}

inline constexpr std::string_view worldMessage = "worldMessage"; // also the preference of the raw JSON
inline constexpr std::string_view messageVersion = "messageVersion";
inline constexpr std::string_view messageToRead = "messageToRead";
} // namespace paw::keys
