#pragma once

#include "engine/Component.hpp"

namespace paw {

// The video pet of the home.
class DogPlayLogic : public engine::Component {
public:
    // True while the first-run tutorial or another guided tutorial runs; the tutorial sets it.
    // TODO(pet): not built yet
    static inline bool tutorialRunning = false;

    // TODO(pet): not built yet
    bool isInMainLoop() const { return true; }
    // TODO(pet): not built yet
    bool boolCanShowHelper() const { return true; }
    // TODO(pet): not built yet
    void stopLoopingFleaGoToMain() {}
    // TODO(pet): not built yet
    void stopLoopingShowrVideoAndGoToMain() {}
    // TODO(pet): not built yet
    void stopLoopingToothBrushGoToEndCancelIt() {}
    // TODO(pet): not built yet
    void stopLoopingVideoGoFromWaitFoodToMain() {}
    // TODO(pet): not built yet
    void actionButtonResetWelcome() {}
    // TODO(pet): not built yet
    void actionButtonCallThisOnClickBack() {}
    // TODO(pet): not built yet
    void endPoopGame() {}
    // TODO(pet): not built yet
    void actionButtonResetWelcomePooLoo() {}
};

} // namespace paw
