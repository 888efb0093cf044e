#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

class DogPlayLogic;

// The home's puzzle button: shown only while the day's picture is on the device and some
// difficulty of it is unfinished, with its marker while none is. Every entry does nothing when
// the jigsaw is not offered.
class puzzleCheckLogic : public engine::Component {
public:
    static constexpr float firstFrameExtraDelay = 0.5f;
    static constexpr float laterDelay = 2;

    engine::Ref<engine::GameObject> puzzleGameNOFF;    // set in the scene
    engine::Ref<engine::GameObject> puzzleGameNewNOFF; // set in the scene
    engine::Ref<DogPlayLogic> dogPlayLogicS;           // set in the scene

    void start() override;

    void showPuzzleIfCanNoDelay();
    void kidModeHidePuzzle();
    void showAfterKidLogicPuzzle();
    void activatePuzzle();
    bool fileExistsPOT() const;
    bool isNewVersion() const;

private:
    static bool canShow();
    float welcomeDelay() const;
    void activateLater(float delay);
};

} // namespace paw
