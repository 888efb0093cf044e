#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;
class RandomEventsLogic;

// The home's petting tracker over the pet: a press and release on the head or body is a tap
// reaction, a stroke while the pet idles becomes petting, every third head tap brings the idea bulb.
class bodyTouchGeneral : public engine::Component {
public:
    static constexpr float bugFixDelay = 0.45f;
    static constexpr float offThePetSeconds = 1;
    static constexpr int headTapsForBulb = 2;
    static constexpr int tutorialPettingStep = 5;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> lightBulb;
    engine::Ref<MainButtonsLogic> mainBtnsLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::Animator> headAnimyBorderCollie, bodyAnimyBorderCollie, headAnimyShibaInu,
        bodyAnimyShibaInu;
    engine::Ref<engine::Animator> headAnimy, bodyAnimy;
    engine::Ref<DogPlayLogic> callVideoReaction;

    bool fingerIsDown = false, hitHead = false, hitBody = false;
    float startPosX = 0, startPosY = 0, currentPosX = 0, currentPosY = 0;
    bool onceStartMeasure = false;
    bool onceThanStop = false;
    bool isInMainLoop = false, isInMain = false;
    bool startedPetting = false;
    bool hasEndedPetting = true;
    float sensitivity = 1;
    float startTimeInCollider = 0, timeOutsideCollider = 0;
    int headTouchCount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;

    void callThisToResetTouch();
    void setBackJustBools();
    void disablePettingForXseconds(float seconds);
    void enableBackPettingBool();
    void bugFix();

private:
    void dragFrame();
    void startPetting();
    void tapReaction();
};

} // namespace paw
