#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <optional>
#include <string_view>

namespace paw::engine {
class Animator;
class BoxCollider2D;
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class bodyTouchGeneral;
class btnInstructionPet;
class coinAnimateGetCoinsLogic;

// The loo mop: strokes over the puddle fade it; once it is gone the pet thanks the player with
// coins. Positions are in the loo game's play area, the mop's parent.
class looMoper : public engine::Component {
public:
    static constexpr int fullPuddle = 255;
    static constexpr int coinsReward = 130;
    static constexpr int mopHint = 8;
    static constexpr float minDiff = 0.2f;
    static constexpr float probeA = 2.1f, probeB = 2.75f;
    static constexpr float probePeriod = 0.1f;
    static constexpr std::string_view looTag = "leafy";
    static constexpr std::string_view doneKey = "looMopDoneOnce"; // save file
    static constexpr std::string_view poopGameKey = "poopGame";   // save file
    static constexpr engine::Vector3 restAt{4, 5, 0};

    // ---- set in the scene ----
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<bodyTouchGeneral> bodyTouchGeneralS;
    engine::Ref<platform::AudioSourceComponent> mopySfx, playWinSfx, audioSource;
    engine::Ref<engine::GameObject> looGame_NOFF, enableTouchCollider, TouchDoggo;
    engine::Ref<engine::ParticleSystem> particleSystemFx;
    engine::Ref<engine::BoxCollider2D> holdBoxy;
    engine::Ref<MainButtonsLogic> mainButtonsLogic;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<engine::Animator> mopAnimy;
    engine::Ref<engine::Image> spriter; // the puddle
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<engine::Rigidbody2D> rbd;
    int mopSpeed = 1;       // taken from the puddle by one stroke
    float mopRepeat = 0.2f; // seconds between two samples

    // ---- state ----
    careToolDrag drag{careTools::mop};
    int mopCount = fullPuddle;
    float historyX = 0, xpos = 0, ypos = 0;
    int oneWay = 0;
    bool isInLooSpace = false;
    engine::Vector3 showerHeadPosition = restAt, compare = restAt, positionOnUp;
    int countTimesUp = 0;
    bool started = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;

    void endGameMop();
    void showHideHelp(bool show); // only until the first finished mopping
    void checkIfLocatedInDogC();
    void countMoping();

private:
    void grab();
    void release();
    void releaseLine();
    void trigger(std::string_view name);
    void setPuddleAlpha(float alpha);
    // Whether the probe this far below the finger meets a collider, and if so, the loo area.
    std::optional<bool> probe(float below);
};

} // namespace paw
