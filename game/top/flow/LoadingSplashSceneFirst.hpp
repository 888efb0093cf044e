#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// The first scene's safety: when the cloud start-up check has failed, or not answered, after 5 s,
// the game moves on to the splash as the cloud hub would have, so the intro and the age and terms
// gate still run. The home is never reached from here directly: its change would be dropped while
// the first scene's overlay shows.
class LoadingSplashSceneFirst : public engine::Component {
public:
    static constexpr float safetyDelay = 5;
    static constexpr std::string_view safetyEvent = "LoadingSplashSceneFirstErrorSafety";

    void start() override;
    void safetyLoadFirstScene();
};

} // namespace paw
