#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The daily puzzle's check on the home's "OnCreate".
class puzzleCheckLogic : public engine::Component {
public:
    static constexpr float showAfterKidDelay = 2;

    engine::Ref<engine::GameObject> puzzleGameBtn; // set in the scene

    // TODO(minigames): not built yet
    void showPuzzleIfCanNoDelay() {}
    // TODO(minigames): not built yet
    void kidModeHidePuzzle() {
        wasShownBeforeKid = puzzleGameBtn && puzzleGameBtn->activeSelf();
        if (puzzleGameBtn) puzzleGameBtn->setActive(false);
    }
    // TODO(minigames): not built yet
    void showAfterKidLogicPuzzle() {
        invoke("showAfterKidLogicPuzzle", showAfterKidDelay, [this] {
            if (wasShownBeforeKid && puzzleGameBtn) puzzleGameBtn->setActive(true);
        });
    }

private:
    bool wasShownBeforeKid = false;
};

} // namespace paw
