#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class MainButtonsLogic;
class puzzleCheckLogic;

// Kid mode: hides whatever leads out of the pet's play and shows the kid layer. Nothing is saved,
// so every start begins outside it.
class KidModeLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<MainButtonsLogic> buttonsLogic;
    engine::Ref<puzzleCheckLogic> puzzleShowScript;
    ObjectRef enableKidModeCanvas, topWallKidz, cloudSay, canvasDisable2, canvasDisable3;
    ObjectRef badgeMain, cameraMain, switchHousesMain, SevenDayRewardBtn, Sponsorship_NOFF;
    bool wasSponsorshipOn = false;

    void onClickKidMode();
    void hideAll();
    void backToNormalLogic();
    void hideMainCanStuff(bool show);

private:
    void enterSteps();
};

} // namespace paw
