#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace paw::engine

namespace paw {

class SceneTransitions;

// The level map's final node: the pet's picture, the prize that is the next pet, and the map's
// scroll position by level.
class nodeLogicNewLevel : public engine::Component {
public:
    static constexpr int finalLevel = 20;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int nodeclicked = 0;
    };
    static inline engine::StateField<&PerGame::nodeclicked> nodeclicked;

    // Set in the scene.
    engine::Ref<engine::Image> dogPosition;
    engine::Ref<SceneTransitions> scenChangeTuk;
    engine::Ref<engine::GameObject> Bravo;
    engine::Ref<engine::GameObject> infoPrize;
    engine::Ref<engine::Text> infoPrizeText;
    engine::Ref<engine::Image> finalPrize;
    engine::Ref<engine::Transform> backMem;
    engine::Ref<engine::GameObject> choicePopOut;
    engine::Ref<engine::Text> lockedNodeText;
    engine::Ref<engine::GameObject> handShowClick;
    int NodeNumber = finalLevel;

    bool isClickable = true;
    int currentLevel = 0;
    std::string getLanguage;
    bool locked = true;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    void onNodeClick();
    void OnFinalPrizeClickTuk();
    void extraDogYouWillGet();
    void NodeLockedDo();
    void lockUnlockNode() { locked = false; }

    // The background's x at that level; none leaves it where the scene placed it.
    static bool scrollXAt(int level, float& x);
    // The next pet's picture for the breed played now.
    static std::string_view finalPrizePictureFor(std::string_view breed);

private:
    void setPositionOfScroll();
    void setfinalPrizePicture();
};

} // namespace paw
