/*
 * Declares the shower head's state, tuning and scene links. The drag member tracks the finger,
 * while the counters and flags below tie the repeating timers started by a grab to the end test
 * made in each lateUpdate().
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class bathroomLogic;

// The shower head: held over the pet, water pours and the sponge's bubbles go one by one; the
// last one gone ends the shower.
class moveShower : public engine::Component {
public:
    static constexpr std::string_view doneKey = "showerGameDoneOnce";
    // Washing begins a little after the water does, whose first burst has no delay.
    static constexpr float firstWashAfter = 0.25f, dropLife = 2;
    static constexpr float stopAt = 1.5f, disciplineDelay = 0.5f;
    static constexpr int disciplineStat = 4, washedAchievement = 16;
    static constexpr engine::Vector3 tabletAt{-10, 10, 0};
    static constexpr float handOffsetY = -0.5f, handSpeed = 1;

    // ---- set in the scene ----
    engine::Ref<MainButtonsLogic> mainBtnLogicS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    std::string winSfx = "showerWin";
    engine::Ref<platform::AudioSourceComponent> audioSourceDrops;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<DogPlayLogic> videoScript;
    engine::Ref<engine::Transform> bubbleParent;
    engine::Ref<engine::GameObject> bubble, showerHead, drop;
    engine::Prefab dropFab; // what a burst copies
    // Periods of the two repeating timers, read at each grab; a change during a hold takes effect
    // at the next one.
    float createDropsSpeed = 0.15f;
    float washingOffSpeed = 0.1f;

    careToolDrag drag{careTools::showerHead};
    // Where release() puts the head back; taken in start(), after any tablet move.
    engine::Vector3 showerPositionOriginal;
    float x = 0, y = 0;
    engine::Ref<engine::Animator> showerAnimator;
    float dropWidthOffset = 0, movedrop = 0;
    float random1 = 0, random2 = 0, random3 = 0;
    // Index of the bubble last sent away, not the number left; checkCurrentLeftChildren holds
    // that.
    int countBubbles = 0;
    int checkCurrentLeftChildren = 0;
    // True from endGame() until reserShowerGame().
    bool oncePerPlay = false;
    // True once a grab has set countBubbles; onEnable() clears it.
    bool onceSetPerEnable = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;
    // The argument is ignored, so washing stops on either kind of call and the next grab() starts
    // it again.
    void onApplicationPause(bool) override { cancelInvoke("startWashingOffBubbles"); }

    void reserShowerGame();

private:
    void grab();
    void release();
    void createDrops();
    void startWashingOffBubbles();
    void endGame();
    int bubblesLeft() const;
    void setTouch(bool on);
};

} // namespace paw
