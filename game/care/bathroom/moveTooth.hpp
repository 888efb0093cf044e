/*
 * Holds the limits, scene links and running state for scrubbing the pet's teeth with a dragged
 * brush. The engine drives it through the lifecycle and trigger overrides, while the grab, stroke,
 * release and ending steps are private, so other classes can only restart, cancel or report a
 * selected consumable. The drag and turn helpers are held by value and live exactly as long as the
 * component.
 */
#pragma once

#include "game/core/effects/ShakeTurns.hpp"

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/care/bathroom/careToolDrag.hpp"
#include "game/core/effects/ClipNames.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
// Names are enough here because the members hold these types only through Ref; code that calls
// into them needs their full headers.
class Animator;
class BoxCollider2D;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class bathroomLogic;
class btnInstructionPet;

// The tooth brush: scrubbed left and right in the pet's mouth, every stroke lights the foam; the
// 24th stroke ends the brushing.
class moveTooth : public engine::Component {
public:
    static constexpr std::string_view mouthTag = "Mouth";
    static constexpr int lastStroke = 23; // a count above it ends the game
    // The two limits leave a gap: a release at 19 strokes asks for more, while one at 20 to 23
    // neither asks nor has reached the end.
    static constexpr int moreBelow = 20;  // a release below it asks for more
    static constexpr float strokeTravel = 0.5f;
    static constexpr float historyPeriod = 0.1f, strokePeriod = 0.15f;
    static constexpr float helpDelay = 0.5f, offsetDelay = 0.5f;
    static constexpr float endAt = 1.5f, cloudsAt = 3;
    static constexpr int pickedToUse = 3;

    // ---- set in the scene ----
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<engine::Animator> cloudsTablet;
    engine::Ref<engine::GameObject> activateTouch;
    std::string winSound = "toothWin", shakeEna{sfx::shakeEna}, shakeDve{sfx::shakeDve};
    engine::Ref<DogPlayLogic> dogPlayLogic, videoScript;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::Animator> b1, b2;
    engine::Ref<engine::GameObject> Mouth, toothBrush;
    float extraTravel = 0.4f;
    float timeOutSfx = 1;
    float invokeRateRepeatToGetX = 0.25f;

    careToolDrag drag{careTools::toothBrush};
    float OffsetBrush = 0;
    engine::Ref<engine::Animator> toothBrushAnimator;
    int countFoam = 0;
    float historyX = 0, historyY = 0;
    float currentX = 0;
    bool s1 = false, s2 = true;
    bool yesMakeIt = false;
    int countb = 0;
    bool isColided = false;
    int timeOutInt = 0;
    ShakeTurns turns;
    bool startOnce = false;
    bool stopOnce = true;
    int tutSelectConsCount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    // The collider is not looked at, so whatever leaves the trigger counts as the brush leaving
    // the mouth.
    void onTriggerExit2D(engine::Collider2D&) override { outOfMouth(); }

    void restartGame();
    void onSelectedConsumable();
    void cancelGameToothy();
    // Passing no name means the cancel is not limited to one timed call, unlike a cancel by name.
    void cancelAllEverything() { cancelInvoke(); }

private:
    void grab();
    void release();
    void countTimeBrush();
    void stroke();
    void strokeFlags(float x);
    void shakeSounds();
    void playShake(const std::string& clip);
    void endSequence();
    void foamOff();
    void outOfMouth();
    void setBrushTouch(bool on);
    void setMouthTouch(bool on);
    float brushWidth() const;
};

} // namespace paw
