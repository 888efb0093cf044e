#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The leaderboard button: the current breed's board for a signed-in player, the sign-in window
// for one who is not, the no-internet notice offline.
class checkHighScore : public engine::Component {
public:
    void onClickShowLeaderbords();
};

} // namespace paw
