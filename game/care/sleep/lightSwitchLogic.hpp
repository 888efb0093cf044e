/*
 * Ties the light button to the pet's sleep, its touch handling and its stats. onClick is the
 * guarded way in and leads to onClickLogicDo, and the two wake-up methods end the sleep. The scene
 * fills the references, requiredReferences names those that must be there, and the light and sleep
 * fields are read from the hub.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Image;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class activateBreedTouch;
class MainButtonsLogic;
class RandomEventsLogic;
class SelectItemsLogic;
class SleepLogic;
class SwitchHousesLogic;
class btnInstructionPet;
class statsLogic;

// The bedroom's light switch: lights out sends an awake, idling pet to sleep; the pet wakes when
// its sleep is over or when it is poked with the light on.
class lightSwitchLogic : public engine::Component {
public:
    // Goes to btnInstructionPet, while the two help numbers go to HelpSystem, so the equal 7s are
    // unrelated.
    static constexpr int wakeUpHint = 7;
    static constexpr int wakeUpHelp = 1;
    static constexpr int lightsOffHelp = 7;
    static constexpr std::string_view onPicture = "lightsON";
    static constexpr std::string_view offPicture = "lightsOFF";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> windowShowAdds_NOFF, failSound_NOFF, helpSystemObject;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<SelectItemsLogic> selectItemsLogicS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<SleepLogic> sleepLogicS;
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<engine::Animator> lightEffect;
    engine::Ref<engine::Image> switchImage;
    engine::Ref<platform::AudioSourceComponent> switchSound;

    // ---- state ----
    int isSleeping = 0;
    // Only 1 counts as on, just as only 1 in isSleeping counts as asleep.
    int isLightOn = 1;
    // Set by the press that puts the light out; cleared by the press that turns it on and by
    // onEnable.
    bool goingToSleep = false;
    bool switchClickable = true;
    // Sprite names, empty until start copies onPicture and offPicture into them.
    std::string ON, OFF;

    void onEnable() override;
    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    void onClick();
    // Checks neither the room, nor the press block, nor the tutorial; onClick does that first.
    void onClickLogicDo();
    void setSwitchClickable(bool setSwitch);
    bool isGoingToSleepJustNow() const { return goingToSleep; }
    void showWakeMeUp();
    void wakeUpPet();
    void onWakeUpPetFromEnoughSleep();
    void resetButton();
    void delayedBtnRaycastEnable() { resetButton(); }
    void disableAnimator() {}
    void delayedNormalcy();
    void delayedShowStats();

private:
    void readStored();
    void showLight(bool on, std::string_view trigger);
    void blockSwitchFor(float seconds);
    void enableSleepTouchIfAsleep();
    void endSheepGame();
    void leaveSleepState();
    void itemGains(int item, float share);
};

} // namespace paw
