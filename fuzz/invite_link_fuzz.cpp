// Any text as a received link: a friend request with an inviter and a name within the limits, a
// referral holding the link's value, or nothing.
#include "engine/math/Utf8.hpp"
#include "game/cloud/links/InviteLink.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using paw::InviteLink;
    const std::string link(reinterpret_cast<const char*>(data), size);
    const auto got = InviteLink::parse(link);
    if (!got) return 0;
    if (link.find(got->value) == std::string::npos) std::abort();
    if (got->kind == InviteLink::Kind::Referral) {
        if (got->value.find(InviteLink::friendMarker) != std::string::npos || !got->inviterName.empty())
            std::abort();
        return 0;
    }
    const std::string& name = got->inviterName;
    if (got->inviterId.empty() || got->inviterId != InviteLink::inviterOf(link)) std::abort();
    if (paw::engine::validUtf8(name) != name) std::abort();
    if (paw::engine::utf8Characters(name) > InviteLink::nameCharacters) std::abort();
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) std::abort();
    return 0;
}
