#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class ScrollRect;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class nodeLogic;

// The Memories scene's controller: the level-20 stamp and, when a level-up opened the map, the
// new memory's celebration; in the first-run tutorial the show of every node and prize.
class newLevelCheck : public engine::Component {
public:
    static constexpr int nodeCount = 19;

    // Set in the scene.
    engine::Ref<engine::GameObject> stampReachedLevel20;
    engine::Ref<engine::ScrollRect> container;
    engine::Ref<engine::GameObject> backMemImg;
    engine::Ref<engine::GameObject> confettiSfx;
    engine::Ref<engine::Animator> CanvasAnimator;
    engine::Ref<engine::GameObject> dogPosition;
    engine::Ref<platform::AudioSourceComponent> musicSfX;
    engine::Ref<engine::GameObject> handShowClick;
    // level1 to level19: node N stands for level N + 1.
    std::array<engine::Ref<nodeLogic>, nodeCount> levels;
    engine::Ref<engine::GameObject> finalPrize;
    float delayPictureChangeTut = 0.3f;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    // The node of a reached level; any level outside 2 to 19 gives the last node.
    nodeLogic* getNodeLogic(int level) const;

    void startNewLevelLogic();
    void onLevel20showNewPetAndNode();
    void onLevelClickFinalDelayed();
    void checkIfStopedMusicNewLevel();
    void clickOnBtn();
    void delayConfettiOff();

    // The tutorial show.
    void startTutorialMemoriesA();
    void tutorialMemoriesA();
    void startTutorialMemories();
    void goBackToNormal();

private:
    // The marker glides onto a node, a little above it.
    void moveMarkerTo(engine::GameObject* target, float raise);
    // The prize turns into the next pet's picture, with a poof and confetti.
    void showPrizePicture(std::string picture, bool withBravo);
    bool musicPlayed_ = false;
};

} // namespace paw
