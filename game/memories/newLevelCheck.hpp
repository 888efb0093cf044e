#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

#include <array>

namespace paw::engine {
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class nodeLogic;

// The Memories scene's controller: the level-20 stamp and, when a level-up opened the map, the
// new memory's celebration.
class newLevelCheck : public engine::Component {
public:
    static constexpr int nodeCount = 19;

    // Set in the scene.
    engine::Ref<engine::GameObject> stampReachedLevel20;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::GameObject> backMemImg;
    engine::Ref<engine::GameObject> confettiSfx;
    engine::Ref<engine::GameObject> CanvasAnimator;
    engine::Ref<engine::GameObject> dogPosition;
    engine::Ref<platform::AudioSourceComponent> musicSfX;
    engine::Ref<engine::GameObject> handShowClick;
    // level1 to level19: node N stands for level N + 1.
    std::array<engine::Ref<nodeLogic>, nodeCount> levels;
    engine::Ref<engine::GameObject> finalPrize;
    float delayPictureChangeTut = 0.3f;

    void start() override;

    // The node of a reached level; any level outside 2 to 19 gives the last node.
    nodeLogic* getNodeLogic(int level) const;

    void startNewLevelLogic();
    void onLevel20showNewPetAndNode();
    void onLevelClickFinalDelayed();
    void checkIfStopedMusicNewLevel();
    void clickOnBtn();

private:
    bool musicPlayed_ = false;
};

} // namespace paw
