#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class cupGameDogLogic;
class cupGameLogic;

// One cup of the cup game: a press on it is the player's pick.
class onTouchCupListener : public engine::Component {
public:
    static constexpr std::string_view cupTag = "cupcat";
    static constexpr float revealDelay = 2;
    // Where a cup stands after the shuffle, by its mover's local x.
    static constexpr float leftX = -3, rightX = 3;

    struct PerGame {
        bool selectChoiceEnabled = false;
    };
    // A pick is allowed: from the end of the shuffle to the first valid press.
    static inline engine::StateField<&PerGame::selectChoiceEnabled> selectChoiceEnabled;

    // ---- set in the scene ----
    int cupNumber = 1; // 1 holds the ball
    engine::Ref<engine::GameObject> cupMix;
    engine::Ref<engine::Animator> cup1;
    engine::Ref<engine::GameObject> disableThisOnTouch;
    engine::Ref<cupGameDogLogic> callVideoAhYa;
    engine::Ref<cupGameLogic> cupGameLogicScript;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onMouseDown() override;
    void sendToNeutralAnim();
    // The pet looks at where this cup stands.
    void callVideoPosition();

private:
    bool pressIsOnACup() const;
    void delayCallWinAnimRight();
    void delayCallAnimationWrong();
    engine::Animator* animator() const;
};

} // namespace paw
