#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Camera;
}

namespace paw {

class deletePuzzleObject;
class onEnableDisableP;

// The jigsaw's choice screen: offers the difficulties not finished with this picture.
class restartPuzzle : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Camera> cameraSet;
    engine::Ref<engine::GameObject> socialMediaBtn;
    engine::Ref<engine::GameObject> youFinishedAllPuzzles;
    // Easy, normal and heavy.
    std::array<engine::Ref<engine::GameObject>, 3> choices;
    engine::Ref<engine::GameObject> backgroundToMove;
    engine::Ref<deletePuzzleObject> deletePuzzle;
    // The pause and move buttons.
    engine::Ref<onEnableDisableP> gameButtons;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void callToRestart();
    void resetCam();

private:
    void showChoices();
};

} // namespace paw
