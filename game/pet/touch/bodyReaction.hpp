#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

class DogPlayLogic;
class RandomEventsLogic;

// The touch reactions handled on one collider of the pet (head or body) rather than by the home's
// tracker: a tap on it reacts, a stroke that leaves it by a margin becomes petting.
class bodyReaction : public engine::Component {
public:
    // How far right of or above the last point over the collider the finger must go to pet.
    static constexpr float pettingMargin = 0.5f;
    static constexpr float bugFixDelay = 0.45f;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::Animator> headAnimy, bodyAnimy;
    engine::Ref<DogPlayLogic> callVideoReaction;
    bool isHead = false;

    bool startedPetting = false, listenMovement = false, onceThanStop = false;
    float startPosX = 0, startPosY = 0, currentPosX = 0, currentPosY = 0;
    bool isInMainLoop = false;
    bool hasEndedPetting = true;
    std::string_view bodyHead;
    bool fingerIsDown = false, hasHitTargetColiderOnDown = false;

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;

    // No petting segment is running on the pet.
    bool canReact();
    void callThisToResetFromPuzzle();
    void bugFix();

private:
    void dragFrame();
    void tapReaction();
    void stopPettingFun();
};

} // namespace paw
