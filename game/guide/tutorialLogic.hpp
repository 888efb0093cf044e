#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace paw {

// The tutorial's pointing hand.
class tutorialLogic : public engine::Component {
public:
    // Where the hand points and from which side: 1 right, 2 left, 3 below.
    // TODO(guide): not built yet
    engine::Ref<engine::GameObject> helperTarget;
    // TODO(guide): not built yet
    int helperPose = 0;

    // The hint at the level ribbon.
    // TODO(guide): not built yet
    void showRibbonClick() {}
    // TODO(guide): not built yet
    void lerpToPositionHelper(engine::GameObject* target, int pose) {
        helperTarget = target;
        helperPose = pose;
    }
};

} // namespace paw
