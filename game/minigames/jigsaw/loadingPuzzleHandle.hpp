#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The jigsaw overlay's loading display: takes the choice screen away while a game starts.
class loadingPuzzleHandle : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> gameStartCanvas;
    engine::Ref<engine::GameObject> loadingAnimator;

    void onEnable() override;
    void callLoadingOut();
};

} // namespace paw
