#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// One operation per scene-change button; each goes through the scene manager, with its overlay
// and its 0.65 s.
class SceneTransitions : public engine::Component {
public:
    void goToMain();
    void goToNewBreedOrFirst();
    void goToMatchGame();
    void goToWalkGameLobby();
    void startWalkGame(int chooseLevel);
    void goToMemories();
    // Nothing while a tutorial runs; otherwise the memories scene plays its entrance.
    void goToMemoriesFromDailyActivities();
    void goToCupGame();
    void goToBreedChoice();
    // Opens the real walk, despite the name.
    void goToMainFromRealWalkScript();
    void goToRealWalkGame();
    void goToMainFromRealWalk();
    void goToMainFromPortrait();
    // Back to the landscape orientations, then home.
    void niceOrientationTransition();
    void rotateScreen();
    void recreateMainSceneOnCancelTask();
    // The home anew at once: no overlay, nothing saved.
    void delayrecreateOnTaskCancel();

private:
    static void goTo(int sceneId);
};

} // namespace paw
