#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/BubblePlacement.hpp"

#include <array>
#include <memory>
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

namespace paw::platform {
class LabelMeasure;
}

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
    // The widest the bubble's panel gets; narrower words get a narrower panel.
    static constexpr float bubbleWidest = 520;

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

    zaruTalksMain();
    ~zaruTalksMain() override;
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
    // Where the last flight or step put Zaru (on an overlay canvas in screen pixels), before he
    // stepped aside to leave what he would hide in view.
    engine::Vector3 givenPlace() const;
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
    // The bubble's panel takes the size of its words, up to its widest.
    void fitBubble();
    // Once Zaru has arrived, and whenever what lies under him changes, he and his bubble move to where
    // they hide nothing the player needs (or least).
    void settle();
    // Where Zaru, put back at `owl` (the bubble by `back`), and his bubble in the shape that hides
    // least go.
    BubblePlacement::Places choosePlaces(engine::RectTransform& bubble, const engine::Rect& owl,
                                         engine::Vector2 back, bool shown, const engine::Rect& screen);
    // The bubble at its chosen side, kept on the screen.
    void placeBubble(engine::RectTransform& bubble, engine::Vector3 scale, const engine::Rect& screen);
    std::optional<engine::Rect> bubbleScreenRect() const;
    std::vector<BubblePlacement::Obstacle> bubbleObstacles();
    // What Zaru's and the bubble's places were chosen for.
    struct BubbleSpot {
        engine::Vector3 given;
        engine::Vector2 bubble;
        engine::Rect screen;
        std::string said;
        bool operator==(const BubbleSpot&) const = default;
    };
    // Lays the words out as the screen does, to size the panel to them.
    std::unique_ptr<platform::LabelMeasure> words_;
    // The words the panel was last sized to; none before the first fitting.
    std::optional<std::string> fitted_;
    // The panel's sizes for the words, wide and narrow.
    std::array<engine::Vector2, 2> shapes_{};
    std::optional<engine::Vector2> bubbleHome_;
    engine::Vector2 bubbleOffset_{};
    std::optional<BubbleSpot> placedFor_;
    // Where his step put Zaru (screen pixels) before he moved aside, and what lay under him then.
    std::optional<engine::Vector3> perch_;
    engine::Vector3 settledAt_{};
    std::vector<BubblePlacement::Obstacle> under_;
    // What the current step's flight went to.
    engine::Ref<engine::GameObject> bubbleTarget_;
};

} // namespace paw
