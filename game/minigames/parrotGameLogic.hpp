#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class recordRepeatLogic;

// The parrot game, on its button: the stage the voice changer plays on.
class parrotGameLogic : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> parrotGameStuff;
    engine::Ref<engine::GameObject> MouthObjectGlasess;
    engine::Ref<engine::Animator> talkMouthObject; // triggers "talk" and "stop"
    engine::Ref<recordRepeatLogic> recordRepeatLogicS;

    // TODO(minigames): not built yet
    void startParrotGameOnClick();
    // TODO(minigames): not built yet
    void endParrotGame();
    // TODO(minigames): not built yet
    void startTalkingSetAnimation();
    // TODO(minigames): not built yet
    void stopTalkingSetAnimation();
};

} // namespace paw
