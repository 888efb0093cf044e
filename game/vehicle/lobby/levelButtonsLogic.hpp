#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <array>

namespace paw::engine {
class Image;
}

namespace paw {

class callPlayOnClick;
class transitionVehicleLevel;

// A level button of the lobby: open or locked, with the stars its level earned.
class levelButtonsLogic : public engine::Component {
public:
    static constexpr int kStars = 3;
    static constexpr float lockedGrey = 133.0f / 255;

    struct PerGame {
        int levelSelected = 0;
    };
    // The level chosen on the level select, for the play button.
    static inline engine::StateField<&PerGame::levelSelected> levelSelected;

    // ---- set in the scene ----
    int levelSet = 1;
    engine::Ref<engine::Image> buttonImage;
    std::array<engine::Ref<engine::Image>, kStars> stars;
    engine::Ref<engine::GameObject> lockedTextSay;
    engine::Ref<transitionVehicleLevel> transition;
    engine::Ref<callPlayOnClick> clickSound;

    bool levelOpened = false;
    int currentMaxLevel = 0;

    void start() override;
    void onClick();
};

} // namespace paw
