#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class MainButtonsLogic;
class OrientationChange;

// The play-games window: every start needs a pet with energy left.
class gameLogicGeneral : public engine::Component {
public:
    engine::Ref<OrientationChange> orientationChangeS;
    engine::Ref<MainButtonsLogic> mainBtnsLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<engine::Animator> energyStatAnimator;
    engine::Ref<engine::Text> textSetMain;
    engine::Ref<engine::GameObject> dontHaveEnoughEnergyObj;
    engine::Ref<engine::GameObject> puzzleGameBtn;

    void onEnable() override;
    void onDisable() override;

    void onAdventuresSkateClick();
    void onMatchGameClick();
    void onFindTheBallGame();
    void onRealWalkClickDo();
    void onQuibboGameClickDo();
    void closeMiniGameChoice();
    void dontHaveEnoughEnergy();
    void zaruOutDelayed() {}

private:
    // With energy: sets the scene intent and, for the games that pay coins, keeps the balance they
    // start from. Without: the no-energy steps run and false comes back.
    bool startWithEnergy(bool keepsCoins);
    void startScene(int scene);
    // The real walk and the arena game start by turning the screen; their button then takes no more
    // presses.
    void turnScreenInto(void (OrientationChange::*turn)(),
                        engine::Ref<engine::GameObject> MainButtonsLogic::*button, bool keepsCoins);
};

} // namespace paw
