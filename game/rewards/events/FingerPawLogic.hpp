#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class RandomEventsLogic;

// The give-paw game: hold a finger on the pet's paw long enough; lifting too early too often loses.
// It sits on the paw target, which is the game's object.
class FingerPawLogic : public engine::Component {
public:
    static constexpr float handAfter = 0.5f, backToLoopAfter = 0.2f, fingerBackAfter = 1, hideAfter = 1,
                           hideAfterWin = 3;

    // ---- set in the scene ----
    int timesToTry = 2;
    float timeToHoldFinger = 3.15f;
    engine::Ref<engine::GameObject> pawy;
    engine::Ref<engine::Animator> animyClock, fingerTukAnim;
    engine::Ref<engine::GameObject> flashIt;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    int timesOFF = 0;
    bool gameHasEnded = false;
    // The finger target takes touches (it stops for a moment after an early lift).
    bool fingerTakesTouch = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onPointerDown(const engine::PointerEvent&) override { onTouch(); }
    void onPointerUp(const engine::PointerEvent&) override { onTouchOFF(); }

    void onTouch();
    void onTouchOFF();
    void disableThisGame();

private:
    void winThisGame();
    void lose();
    void backToLoop(bool reactions);
    void hideIn(float seconds);
};

} // namespace paw
