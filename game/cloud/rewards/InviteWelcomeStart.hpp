#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

// In the home, once the first-run tutorial is over: a player who came by a referral link and has
// not had the welcome gift is shown how to claim it, or, on a device that restored an account,
// that the gift is for new players.
class InviteWelcomeStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> instructions, alreadyPlayedWindow; // set in the scene

    void lateUpdate() override;

private:
    bool looked = false;
    // The inviter's id of a referral link, or empty.
    static std::string inviter();
};

} // namespace paw
