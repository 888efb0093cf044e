#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace paw {

// The two kinds of invitation link: a friend invite carries the inviter's id, the marker and the
// inviter's name after "invitedby="; a referral carries the inviter's id alone.
struct InviteLink {
    static constexpr std::string_view domain = "https://pawville.link";
    static constexpr std::string_view prefix = "/pawville/?invitedby=";
    static constexpr std::string_view friendMarker = "friendInvite";
    // A received name is only ever shown in the request window; this much of it fits.
    static constexpr std::size_t nameCharacters = 32;

    enum class Kind { FriendRequest, Referral };
    Kind kind = Kind::Referral;
    // The link's value: everything after its first "=" (the whole link when it has none).
    std::string value;
    std::string inviterId;
    std::string inviterName;

    static std::string friendInvite(std::string_view inviterId, std::string_view inviterName);
    static std::string referral(std::string_view inviterId);
    // A received link; none for a friend invite that names no inviter.
    static std::optional<InviteLink> parse(std::string_view link);
    // The inviter id of a friend invite: its value cut at the first marker.
    static std::string inviterOf(std::string_view link);
    // Control characters dropped, then cut to nameCharacters characters.
    static std::string shownName(std::string_view name);
};

} // namespace paw
