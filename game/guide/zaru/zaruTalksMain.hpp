#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/BubblePlacement.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Animator;
class Canvas;
class RectTransform;
class Text;
class VerticalLayoutGroup;
} // namespace paw::engine

namespace paw {

class lerpObject;

// The guide Zaru's controller, on the root of Zaru's template; the first child is where Zaru is
// drawn. Owns the tutorial's step machine. Its operations: speech and flights here, the feature
// appearances, the tutorial link and the skip controls in zaruTalksMainTutorial.cpp.
class zaruTalksMain : public engine::Component {
public:
    static constexpr std::string_view disableTimer = "disableObject";
    static constexpr int starsBottomPadding = 490;
    static constexpr int plainTopPadding = 380;
    static constexpr int plainBottomPadding = 335;

    engine::Prefab ConfirmSkipFab;
    engine::Ref<engine::GameObject> ConfirmSkip;
    engine::Ref<engine::VerticalLayoutGroup> textbg;
    engine::Prefab skipTutorialBtn;
    engine::Ref<engine::GameObject> skipTutorialBtnReference;
    engine::Prefab tutorialFab;
    engine::Ref<StartTutorial> startTutorialS;
    engine::Ref<engine::Canvas> zaruCanvas;
    engine::Ref<engine::GameObject> zaruCharacter;
    engine::Ref<engine::Text> textZaruSay;
    engine::Ref<engine::Animator> textAnimy;
    engine::Ref<engine::Animator> zaruAnimy;
    engine::Vector3 zaruMoveOutOfScreen{-30, 20, 0};
    float zaruOutSpeed = 0.65f;

    void onEnable() override;
    void lateUpdate() override;

    // ---- speech and look ----
    void zaruSaySomething(const std::string& say, bool starsSet);
    void setTextBottomForStars(bool starsArePresent);
    // Below the bubble, in the units of Zaru's canvas, where the stars row goes.
    engine::Vector3 getPosForStars() const;
    // One world unit in the units of Zaru's canvas (1 off the overlay): the stars row is sized in
    // world units.
    float canvasUnit() const;
    void zaruShowHideText(bool show);
    void zaruAnimySetTrigger(std::string_view trigger);

    // ---- flights ----
    void goToThisPositionWithOffset(engine::GameObject* target, float offsetX, float offsetY, float time);
    void goToThisPositionWithOffsetTutorial(engine::GameObject* target, float offsetX, float offsetY,
                                            float time);
    void goToThisPositionVector(float x, float y, float z, float time);
    void goToThisUiObject(engine::GameObject* ui, int positionA, int positionB);
    void goToThisUiObjectWithExtraXY(engine::GameObject* ui, int positionA, int positionB, float extraX,
                                     float extraY, float time);
    void goToThisUiObjectWithExtraXYtutorial(engine::GameObject* ui, int positionA, int positionB,
                                             float extraX, float extraY, float time);
    void moveRelativeFromCurrentPositionTutorial(float relativeX, float relativeY, float time);
    void goToThisPosition(engine::GameObject* target, float offsetX, float offsetY, float time);
    void goToThisPositionTutorial(engine::GameObject* target, float offsetX, float offsetY, float time);
    void findObjZaruGoToPosition(std::string_view objectName, float offsetX, float offsetY, float time);
    void zaruComeToCenter();
    void zaruGoOut();
    void zaruGoOutAndDisable();

    // ---- show, hide and reset ----
    void zaruSetCameraSafety();
    void zaruForceDisable();
    void delayedForceDisable();
    void zaruCancelInvokesResetOnBegin();
    void disableObject();

    // ---- feature appearances (zaruTalksMainTutorial.cpp) ----
    void zaruDiplomaComeIn();
    void zaruSayPlayGames();
    void zaruComeInPlayGames();
    void zaruInLogicSchedule();
    void onClickShopZaru();
    void onClickShopZaruDelay();
    void zaruGoInToToilet();
    // Their callers keep calling them; Zaru has nothing to do there.
    void onClickToiletBtnZaru() {}
    void callOnShowBuycoinsZaruGoLeft() {}
    void onWalkGameDailyShowZaru() {}
    void emptyRefsCheck() {}

    // ---- tutorial link and skip controls (zaruTalksMainTutorial.cpp) ----
    // Where an object is in the world; under an overlay canvas its position is in screen pixels.
    static engine::Vector3 worldPointOf(const engine::GameObject& target);

    StartTutorial& startTutorialGet();
    bool checkIfTutorialIsRunning() const;
    void showSkipTutorialBtn();
    engine::GameObject& skipTutorialBtnReferenceGet();
    void showConfirmSkipWindow();
    void deleteSkipBtn();
    void deleteConfirmSkipWindow();
    engine::GameObject* confirmSkipReferenceGet() const { return ConfirmSkip.get(); }

private:
    // Cancels the pending disable, fixes the camera and shows Zaru.
    void activation();
    bool onOverlay() const;
    engine::Vector3 toCanvas(engine::Vector3 world) const;
    engine::Vector3 fromCanvas(engine::Vector3 position) const;
    engine::Vector3 characterPosition() const;
    void flyCharacter(engine::Vector3 from, engine::Vector3 to, float time);
    // The motions carrying Zaru now.
    std::vector<lerpObject*> flights() const;
    void flyNextToUi(std::string_view objectName, float extraX, float extraY);
    std::string language() const;
    // The bubble takes the side of Zaru that stays on the screen and clear of what the player needs.
    void placeBubble();
    std::optional<engine::Rect> bubbleScreenRect() const;
    std::vector<BubblePlacement::Obstacle> bubbleObstacles();
    // What the bubble's side was chosen for.
    struct BubbleSpot {
        engine::Rect owl, bubble, screen;
        std::string said;
        bool operator==(const BubbleSpot&) const = default;
    };
    std::optional<engine::Vector2> bubbleHome_;
    engine::Vector2 bubbleOffset_{};
    std::optional<BubbleSpot> placedFor_;
    // What the current step's flight went to.
    engine::Ref<engine::GameObject> bubbleTarget_;
};

} // namespace paw
