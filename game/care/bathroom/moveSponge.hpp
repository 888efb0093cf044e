/*
 * Declares the sponge's state, limits and scene links. Movement history and yesMakeIt connect the
 * rub timer to lateUpdate(), and countFoam carries the progress that decides between asking for
 * more foam and handing over to the shower.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogReactsToTalk;
class bathroomLogic;
class btnInstructionPet;

// The bath sponge: rubbed over the pet's body it leaves foam bubbles; past 60 the shower head
// comes in.
class moveSponge : public engine::Component {
public:
    static constexpr std::string_view bodyTag = "SpeedUp";
    static constexpr int enoughFoam = 60; // a count above it brings the shower head
    // The movement test runs at this period, which also caps foam at one bubble per tick.
    static constexpr float rubTestPeriod = 0.05f;
    static constexpr float helpOnPickDelay = 0.65f, helpOnReleaseDelay = 0.3f;
    // Must stay non-zero, since it is what sets positionOnUp apart from compare.
    static constexpr float releasedZ = 20;

    // ---- set in the scene ----
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<engine::Rigidbody2D> rbd;
    engine::Ref<platform::AudioSourceComponent> audioSource;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::GameObject> TouchDoggo;
    engine::Ref<engine::Transform> bubbleParent;
    engine::Ref<engine::GameObject> showerHead, bubble, sponge;
    engine::Prefab bubbleFab; // what a bubble copies
    // Least travel on one axis that counts as rubbing.
    float bubbleQuant = 0.02f;

    careToolDrag drag{careTools::sponge};
    // The two are equal until the first release.
    engine::Vector3 positionOnUp, compare;
    float historyX = 0, historyY = 0;
    bool yesMakeIt = false;
    // Bubbles made in this bath; cleared by start(), restartGame() and a release above enoughFoam.
    int countFoam = 0;
    float dropWidthOffset = 0;
    float random1 = 0;
    int random2 = 0;
    // False from the handover until the next enable.
    bool started = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;

    void restartGame();
    void onSelectedConsumable();
    void delayedShowHelp();

private:
    void grab();
    void release();
    void returnShouldMakeBubble();
    bool overBody();
    void createDrops();
    void handOver();
    void restartHelp(float delay);
    void trigger(std::string_view name);
};

} // namespace paw
