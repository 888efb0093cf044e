#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class iterateInstanceWalked;

// Turns the screen to portrait on the way from the home to the real walk or the Quibbo game, and
// back to landscape on the way home, behind a full-screen cover.
class OrientationChange : public engine::Component {
public:
    bool isMain = false;                                           // set in the scene: on the home side
    engine::Ref<engine::GameObject> fullScreenOrientChangeImage;   // set in the scene
    engine::Ref<paw::iterateInstanceWalked> iterateInstanceWalked; // set in the scene, on the walk

    void niceOrientationTransition();
    void niceOrientationTransitionGoToQuibboGame();
    void realWalkGoToMain();

    // The timed steps.
    void rotateScreenToWalkGame();
    void rotateScreenToQuibboGame();
    void rotateScreenToMain();
    void goToMainScene();
    void goToQuibboGameScene();

private:
    // The cover shows and the home side keeps the coins for the game's result; false off the home
    // side, where the way back starts instead.
    bool leaveHome();
};

} // namespace paw
