#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class SwitchHousesLogic;
class setAnimatorForHatsBreed;

// The worn hat and glasses over the pet video: raised and in step with the idle loop, lowered
// into a cloud puff while the pet reacts, hidden outdoors and in games.
class apperalAnimator : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        apperalAnimator* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    static apperalAnimator* Instance() { return instance; }

    // ---- set in the scene ----
    engine::Ref<SwitchHousesLogic> swithcHousesLogicS;
    engine::Ref<engine::GameObject> Apperal1_NOFF, Apperal2_NOFF;
    engine::Ref<engine::GameObject> CLOUDY_NOFF;
    engine::Ref<engine::Animator> cloudyAnimator;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<engine::Animator> hatsUpDown, glassesUpDown;
    engine::Ref<engine::Animator> hatsBaseAnimator, glassesBaseAnimator;
    engine::Ref<setAnimatorForHatsBreed> hatsUpdate, glassesUpdate;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    void apperalUpStartAnimating();
    void apperalDownStopAnimating();
    void apperalRestartOnSwitchHouses();
    void stopAperralHideEverything();
    void startApperalShowEverything();
    void startApperalShowEverythingFromPuzzleSleep();

private:
    bool anyLayerActive() const;
    void cloudOn(bool on);
    void cloudIn();
    void upDownTriggers(bool set, const char* trigger);
    void baseTriggers(bool set, const char* trigger);
    void cancelJump();
    void synchronise(bool on);
    void showWornLayers(int hat, int glasses);
};

} // namespace paw
