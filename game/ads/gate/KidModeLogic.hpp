#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class MainButtonsLogic;
class puzzleCheckLogic;

// Kid mode: hides whatever leads out of the pet's play and shows the kid layer. While it is on only
// the kid layer takes presses on the interface, so nothing a child taps elsewhere (an ad offer, a
// window on another canvas) answers. Nothing is saved, so every start begins outside it.
class KidModeLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<MainButtonsLogic> buttonsLogic;
    engine::Ref<puzzleCheckLogic> puzzleShowScript;
    ObjectRef enableKidModeCanvas, topWallKidz, cloudSay, canvasDisable2, canvasDisable3;
    ObjectRef badgeMain, cameraMain, switchHousesMain, SevenDayRewardBtn, Sponsorship_NOFF;
    bool wasSponsorshipOn = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onClickKidMode();
    void hideAll();
    void backToNormalLogic();
    void hideMainCanStuff(bool show);

    void onDestroy() override;

private:
    void enterSteps();
    void seal(bool on);
    bool sealed_ = false;
};

} // namespace paw
