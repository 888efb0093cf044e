#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class zaruTalksAdventure;

// The shine over the newest level button, and the announcement of a level just opened.
class setCurrentLevelWalkShine : public engine::Component {
public:
    static constexpr int kLevels = 9;
    static constexpr float showDelay = 0.5f;

    // ---- set in the scene ----
    std::array<engine::Ref<engine::GameObject>, kLevels> levelButtons;
    // Half of it lifts the shine above a button's centre.
    float referenceHeight = 0;
    engine::Ref<engine::GameObject> newLevelFx;
    engine::Ref<zaruTalksAdventure> zaru;

    void start() override;
    void setPosition(int level);

private:
    void delayedShow();
};

} // namespace paw
