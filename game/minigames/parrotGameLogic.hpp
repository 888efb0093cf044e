#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Image;
} // namespace paw::engine

namespace paw {

class recordRepeatLogic;
class setDogApperalOnStart;

// The parrot game, on its button: the pet's apparel comes off and the breed's talking mouth goes on
// while the voice changer plays.
class parrotGameLogic : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> parrotGameStuff, ChooseBreedHeadBody, MouthObjectGlasess;
    engine::Ref<engine::Image> speechRecognitionButton;
    // The breeds' glasses holders: the apparel pieces and, last, the talking mouth (the second
    // breed's under its child 0).
    engine::Ref<engine::GameObject> Dog1Apperal, Dog2Apperal;
    engine::Ref<engine::Animator> glassesBaseAnimator;
    engine::Ref<recordRepeatLogic> recordRepeatLogicS;
    engine::Ref<setDogApperalOnStart> callResetDogApperal;

    std::string breedIs;
    int countObjects = 0;
    engine::Ref<engine::Animator> talkMouthObject; // triggers "talk" and "stop"

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void startParrotGameOnClick();
    void endParrotGame();
    void startTalkingSetAnimation();
    void stopTalkingSetAnimation();

private:
    void showGameObjects(bool game);
    engine::GameObject* hideApparel(engine::GameObject* holder);
};

} // namespace paw
