#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class PauseGame;

// On the cat's letter window: the game stops a moment after it shows, so the player can read it.
class onCatoMessage : public engine::Component {
public:
    static constexpr float pauseDelay = 0.5f;

    engine::Ref<PauseGame> pauseIt; // set in the scene

    void onEnable() override;
    void delayPause();
};

} // namespace paw
