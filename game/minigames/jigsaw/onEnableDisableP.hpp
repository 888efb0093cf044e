#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The jigsaw's in-game buttons: shown a moment after a game starts, gone with the screen.
class onEnableDisableP : public engine::Component {
public:
    static constexpr float showDelay = 0.5f;
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> pauseB;
    engine::Ref<engine::GameObject> moveB;

    void onDisable() override;
    void callEnableObjectsShowUI();
    // Shown or hidden together.
    void showButtons(bool on);
};

} // namespace paw
