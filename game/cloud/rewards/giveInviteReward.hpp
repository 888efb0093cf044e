#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The invited player's welcome gift, paid once per device; a device that restored an account gets
// nothing.
class giveInviteReward : public engine::Component {
public:
    engine::Ref<engine::Text> rewardText, coinsSet; // set in the scene
    int rewardAmount = 250;

    void start() override;
    // This device restored an account that was not made here. Signing in restores even a new
    // account's empty copy, so "restored" alone would turn every invited player away.
    static bool restoredAnAccount();
};

} // namespace paw
