#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class cupGameDogLogic;
class cupGameLogic;
class onTouchCupListener;

// The cup game's start button ("Play", "Start level n", "Restart").
class restartCUPSgame : public engine::Component {
public:
    static constexpr float endUiOutDelay = 2, restartDelay = 1.5f, moveLeftDelay = 1;
    static constexpr float leftX = -275;

    // ---- set in the scene ----
    engine::Ref<cupGameLogic> cupGamelogic;
    engine::Ref<onTouchCupListener> ontouchCuplistener; // the cup with the ball
    engine::Ref<cupGameDogLogic> cupgamedoglogic;
    engine::Ref<engine::GameObject> addButton, endUI, endUI2;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void callOnClickRestartCupGame();

private:
    void startLevel();
};

} // namespace paw
