#pragma once

#include <string_view>

// Save-file keys of the referral rewards.
namespace paw::referralKeys {

// The last referral count read from the server.
inline constexpr std::string_view invitesInt = "invitesInt";
// The last count read while it was at most 9, and the one last paid.
inline constexpr std::string_view coinsRefferal = "coinsRefferal";
inline constexpr std::string_view coinsRefferalClaimed = "coinsRefferalClaimed";
// 1 once the invited player's welcome window has run.
inline constexpr std::string_view claimedRewardInvites = "claimedRewardInvites";
inline constexpr std::string_view timesCloseInvites = "timesCloseInvites";

} // namespace paw::referralKeys
