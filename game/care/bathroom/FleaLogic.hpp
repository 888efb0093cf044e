#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class bathroomLogic;
class btnInstructionPet;

// The flea spray: held over the pet, four clouds puff in turn; the ninth spray chases the fleas.
class FleaLogic : public engine::Component {
public:
    static constexpr size_t clouds = 4;
    static constexpr float sprayPeriod = 1.05f;
    static constexpr std::array<float, clouds> sprayStarts{0, 0.25f, 0.5f, 0.75f};
    static constexpr std::array<float, clouds> fleeAways{0, 0.15f, 0.3f, 0.45f};
    static constexpr int lastSpray = 8; // a count above it ends the game
    static constexpr float helpDelay = 0.45f, tabletMoveDelay = 0.6f, tabletX = -7.7f;
    static constexpr engine::Vector3 startAt{-7.8f, 6, 1};
    static constexpr float touchAgainAt = 1.5f, allOffAt = 3, healthDelay = 1;
    static constexpr int healthStat = 2;
    static constexpr int pickedToUse = 3; // tutorial picks before the can can be grabbed

    // ---- set in the scene ----
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<engine::GameObject> dogTouch;
    std::string playSfx = "spray", playWinSound = "fleaWin";
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<DogPlayLogic> videoScript;
    engine::Ref<engine::GameObject> FleasTogether, Flag;
    std::array<engine::Ref<engine::GameObject>, clouds> fumes; // fume1 .. fume4
    std::array<engine::Ref<engine::GameObject>, clouds> fleas; // Flea1 .. Flea4

    careToolDrag drag{careTools::spray};
    std::array<engine::Ref<engine::Animator>, clouds> fumeAnimators; // fume1An .. fume4An
    int countFumes = 0;
    bool startEnd = false;
    bool startONCE = false;
    bool firstTime = true;
    int tutSelectedConsCount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;

    void StartRestartGameTick();
    void onSelectedConsumable();

private:
    void grab();
    void release();
    void spray(size_t cloud);
    void stopSprays();
    void endGame();
    void setCan(bool shown, bool touchable);
    void setClouds(bool on);
    static void tutorialCheck(int sprays);
};

} // namespace paw
