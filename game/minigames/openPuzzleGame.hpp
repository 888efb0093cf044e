#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;

// The home's puzzle button: opens the jigsaw over the home.
class openPuzzleGame : public engine::Component {
public:
    static constexpr float refusedVolume = 0.6f;
    static constexpr std::string_view animatorTrigger = "out";
    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<MainButtonsLogic> mainBtnsLogic;
    engine::Ref<engine::GameObject> helpRibbon;
    engine::Ref<engine::GameObject> puzzleGame;
    // While it shows, a press only closes the room menu.
    engine::Ref<engine::GameObject> coinSFX;
    engine::Ref<engine::Animator> callAnimator;
    engine::Ref<engine::GameObject> trashBin;
    engine::Ref<engine::GameObject> sheepBucket;

    void openPuzzleGameCall();

private:
    // Another home activity holds the screen, or the pet sleeps or is about to.
    bool refused() const;
};

} // namespace paw
