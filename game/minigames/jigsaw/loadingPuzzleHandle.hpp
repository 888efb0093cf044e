#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class onEnableDisableP;

// The jigsaw overlay's loading display: takes the choice screen away while a game starts.
class loadingPuzzleHandle : public engine::Component {
public:
    static constexpr float buttonsDelay = 0.2f;
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> gameStartCanvas;
    engine::Ref<engine::GameObject> loadingAnimator;
    // The pause and move buttons the game shows.
    engine::Ref<onEnableDisableP> gameButtons;

    void onEnable() override;
    void callLoadingIn();
    void callLoadingOut();
};

} // namespace paw
