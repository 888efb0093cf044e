#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>
#include <vector>

namespace paw::engine {
class Animator;
class SpriteRenderer;
} // namespace paw::engine

namespace paw {

class MainButtonsLogic;

// The home's pointing hand: flies in from the upper left, settles beside its target (and keeps
// following it), taps twice and leaves.
class tutorialLogic : public engine::Component {
public:
    static inline const engine::Vector3 handStart{-12.5f, 6, 0};
    static constexpr float firstTapDelay = 0.6f;
    static constexpr float secondTapGap = 1.5f;
    static constexpr float outDelay = 4;

    engine::Ref<engine::SpriteRenderer> spriteHand;
    engine::Ref<engine::Animator> handAnimator;
    engine::Ref<engine::GameObject> ribbonInfo;
    engine::Ref<engine::GameObject> switchHousesObject;
    engine::Ref<engine::GameObject> tutorialButton;
    engine::Ref<MainButtonsLogic> mainButtonsLogic;
    engine::Ref<engine::GameObject> button3;
    engine::Ref<engine::GameObject> button3close;
    engine::Ref<engine::GameObject> button6;
    engine::Ref<engine::GameObject> activitesButton;
    // The home buttons and images that stop taking touches while the hand plays a scripted press:
    // the action button, 1, 3, 6, 7, 10 to 15, activities, camera, shop, memories, pet choice, settings.
    std::vector<engine::Ref<engine::GameObject>> lockedButtons;

    engine::Ref<engine::GameObject> castedObject;
    float sizeX = 1.2f;
    float sizeY = 0.9f;
    int minusPlusX = 0;
    int minusPlusY = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float lerpTime = 0.45f;
    float currentLerpTime = 0;
    float clickyDelay = firstTapDelay;
    bool movedToPositionTransform = true;
    int countClick = 0;

    void lateUpdate() override;

    // Directions: 1 from the right ("left"), 2 and 4 from the left, 3 from below, 5 from further left.
    void lerpToPositionHelper(engine::GameObject* selectObject, int leftRightDown);
    void showRibbonClick() { lerpToPositionHelper(ribbonInfo.get(), 1); }
    void onActionButtonClick();
    void setUnclickable() { setClickableAll(false); }
    void setClickable() { setClickableAll(true); }
    void openTrippleBtn();
    void closeTrippleBtn();
    void handTutOut();
    void skipBtnIn();
    void delayedClick() { fire("click"); }
    void justOutHand() { fire("out"); }

    // Scripted pointings for scene-bound sequences.
    void startLerpingGeneral(engine::GameObject* object) { scriptedPointing(object, "right"); }
    void startLerpingToObject_1(engine::GameObject* object) { scriptedPointing(object, "right"); }
    void startLerpingToObject_2(engine::GameObject* object) { scriptedPointing(object, "left"); }
    void startLerpingToObject_3(engine::GameObject* object);
    void startLerpingToObject_4(engine::GameObject* object) { scriptedPointing(object, "right"); }
    void startLerpingToObject_5(engine::GameObject* object);
    void startLerpingToObject_6(engine::GameObject* object) { scriptedPointing(object, "left"); }
    void startLerpingToObject_7(engine::GameObject* object) { scriptedPointing(object, "right"); }
    void startLerpingToObject_8(engine::GameObject* object);

private:
    void fire(std::string_view trigger);
    void scheduleTaps();
    void scriptedPointing(engine::GameObject* object, std::string_view trigger);
    void setClickableAll(bool clickable);
    static void clickAll(engine::GameObject* button);
};

} // namespace paw
