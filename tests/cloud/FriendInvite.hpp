#pragma once

#include <string>

namespace paw::test {

// A friend invitation's long link as the game builds it: the inviter's id, "friendInvite", its name.
inline std::string friendInviteLink(const std::string& inviterUid, const std::string& name = "Zo") {
    return "https://pawville.link/pawville/?invitedby=" + inviterUid + "friendInvite" + name;
}

} // namespace paw::test
