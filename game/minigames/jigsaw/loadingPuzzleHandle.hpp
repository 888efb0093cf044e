#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class onEnableDisableP;

// The jigsaw overlay's loading display: takes the choice screen away while a game starts.
class loadingPuzzleHandle : public engine::Component {
public:
    static constexpr float buttonsDelay = 0.2f;
    static constexpr float backgroundDelay = 0.3f;
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> tutorialShow;
    engine::Ref<engine::GameObject> gameStartCanvas;
    // Away while the display shows, back when it goes.
    engine::Ref<engine::GameObject> canvasDisable;
    engine::Ref<engine::GameObject> canvasDisable2;
    engine::Ref<engine::GameObject> loadingAnimator;
    // Covers the screen from the display's start until a moment after the difficulty is chosen.
    engine::Ref<engine::GameObject> backgroundObject;
    // The pause and move buttons the game shows.
    engine::Ref<onEnableDisableP> gameButtons;

    void onEnable() override;
    void onDisable() override;
    void callLoadingIn();
    void callLoadingOut();
};

} // namespace paw
