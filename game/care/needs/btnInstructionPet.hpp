/*
 * Declares the hint's scene references and the state of its glide. A help method fills
 * endPosObjectLerp, triggerString and startTime, and lateUpdate works from them while startLerping
 * or startLerpingtwo is set.
 */
#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw {

// The care hint: a hand glides to the activity's tool and plays its gesture.
class btnInstructionPet : public engine::Component {
public:
    // A squared distance: the hand has arrived within 0.00001 units.
    static constexpr float arrived = 1e-10f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> handShowObj;
    engine::Ref<engine::Transform> objectToLerp;
    engine::Ref<engine::Animator> objectToLerpAnimator;
    engine::Ref<engine::GameObject> foodBag, waterJug, sprayCan, magnifyGlass, toothBrush, sponge, looMop;
    // Seconds a glide takes, so a larger value is slower; zero or less puts the hand on the tool
    // at once.
    float lerpSpeed = 1;

    // Read only in onEnable, so it must be set before the component is enabled.
    int testThis = 0;
    engine::Vector3 endPosObjectLerp;
    std::string triggerString;
    // The first flag is for local coordinates, the second for world ones.
    bool startLerping = false, startLerpingtwo = false;
    float startTime = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void helpFoodBag();
    void helpWaterJug();
    void helpFlea();
    void helpTicks();
    void helpTooth();
    void helpSponge();
    void helpWakeUpPet();
    void helpMopLoo();
    void startLerpingOne();
    void startLerpingTwo();

private:
    void startHint(const engine::Ref<engine::GameObject>& tool, const char* gesture, bool local);
    void step(bool local);
    float fraction() const;
};

} // namespace paw
