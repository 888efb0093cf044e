/*
 * goToSelectVehicle and goToSelectLevelBack start the two directions, and the other steps follow
 * by timer, sharing the delays and animators set in the scene.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class resetVehiclePositionLobby;
class zaruTalksAdventure;

// Switches the lobby between the level select and the vehicle select.
class transitionVehicleLevel : public engine::Component {
public:
    using AnimatorRef = engine::Ref<engine::Animator>;

    // ---- set in the scene ----
    float delayActivate = 0.5f;
    // Serves both directions: the wait before the level UI is hidden, and the wait before it
    // returns.
    float deactivateLevelUIDelay = 0.5f;
    engine::Ref<engine::GameObject> levelUI, vehicleUI;
    AnimatorRef levelSelectAnim, backgroundAnim, guideAnim, playButtonAnim, upgradeButtonAnim, vehicleUIAnim;
    engine::Ref<resetVehiclePositionLobby> resetLobby;
    engine::Ref<zaruTalksAdventure> zaru;

    // True while a switch to the vehicle select may start.
    bool OneTime = true;

    void start() override;
    void goToSelectVehicle();
    void activateVehicleUI();
    void DeactivateLevelUI();
    void goToSelectLevelBack();
    void goToSelectLevelBack2();
};

} // namespace paw
