#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// A memory node of the level map: node N stands for level N + 1. Open nodes lead to the memory's
// choice box, locked ones ask for a higher level. The match game's map uses it too.
class nodeLogic : public engine::Component {
public:
    // The node that always opens the memory of the current level.
    static constexpr int currentLevelNode = 69;
    static constexpr float markerRaise = 0.75f;
    // The memory chosen last; the photo, diary and facts screens read it.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int nodeclicked = 0;
    };
    static inline engine::StateField<&PerGame::nodeclicked> nodeclicked;

    // Set in the scene.
    int NodeNumber = 0;
    bool isMatchyGame = false;
    bool startAnimOnUnlock = false;
    engine::Ref<platform::AudioSourceComponent> clickSound;
    engine::Ref<engine::GameObject> dogPosition;
    engine::Ref<engine::GameObject> choicePopOut;
    engine::Ref<engine::Text> lockedNodeText;

    int currentLevel = 0;
    std::string getLanguage;
    bool locked = true;

    void start() override;
    void onNodeClick();
    // The tutorial show's unlock and lock: the lock picture goes or comes back with a poof.
    void showAnimationTutorial();
    void setImgNodeLocked();

    // The match game node's saved values.
    static int matchyMaxLevelUnlockedInt();
    static std::string GetLevelKey(int number);
    static int LoadLevelStarsCount(int level);
    static void SaveLevelStarsCount(int level, int starsCount);
    static bool getIsLevelUnlocked(int level);
    static void unlockNode(int levelUnlock);

private:
    void lockUnlockNode();
    void showLock(bool on);
    void poof();
    void openChoiceBox();
};

} // namespace paw
