#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// The first visit of the level map starts the introduction, once.
class startTutorialMatch : public engine::Component {
public:
    static constexpr std::string_view introName = "IntroMatchGame";
    static constexpr float dailyWindowDelay = 0.1f;

    engine::Prefab IntroMatchGame;
    engine::Ref<engine::GameObject> dailyReward;

    void start() override;
};

} // namespace paw
