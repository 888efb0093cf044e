#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// The splash's last safety: a player whose age and terms are known reaches the home 12 s after
// the splash started, whatever stalled.
class extraSafetyStart : public engine::Component {
public:
    static constexpr float safetyDelay = 12;
    // Followed by the app version.
    static constexpr std::string_view safetyEvent = "LONG_LOAD_TIME_SAFETY_OnStart=V=";

    void start() override;
    void onEndIntroDo();
    void goToNextScene();
};

} // namespace paw
