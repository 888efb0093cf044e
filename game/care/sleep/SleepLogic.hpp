/*
 * Declares the bedroom's sleep: a countdown tied to a saved start time, and the blanket and mask
 * items. The countdown keeps its results in public fields, which a tick refreshes and
 * getPercentageSleep hands out. The item lookup turns a shelf number into the selected item or
 * that shelf's first one.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string_view>

namespace paw::engine {
// Names are enough here because the class holds these types through Ref. SleepLogic.cpp includes
// the full headers of those it calls.
class Animator;
class GameObject;
class Image;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class RandomEventsLogic;
class lightSwitchLogic;
class showTimeLeft;
class tutorialLogic;

// The bedroom's sleep: the countdown of a sleep, and the blanket and mask the pet wears.
class SleepLogic : public engine::Component {
public:
    // Shelf numbers for the hub's record of the last selected item. They differ from the argument
    // of getBlankedMaskInt, where 1 is the blanket and 2 the mask.
    static constexpr int blanketShelf = 1;
    static constexpr int maskShelf = 0;
    // Used when the shelf's stored selection is 0, so 0 cannot stand for a real item.
    static constexpr int firstBlanket = 20;
    static constexpr int firstMask = 1;
    static constexpr std::string_view blanketOnKey = "blanketON";   // save file
    static constexpr std::string_view maskOnKey = "maskON";         // save file
    static constexpr std::string_view sheepClickKey = "sheepClick"; // save file

    // ---- set in the scene ----
    engine::Ref<showTimeLeft> showTimeLeftS;
    engine::Ref<engine::GameObject> showTimeWind;
    engine::Ref<platform::AudioSourceComponent> snoreSound;
    engine::Ref<engine::GameObject> maskSleep, blanketSleep;
    engine::Ref<engine::GameObject> sheepGame_NOFF, handTutorial;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<lightSwitchLogic> lightSwitchLogicS;
    float lerpX_Blanket_pet1 = 0, lerpY_Blanket_pet1 = 0, lerpX_Mask_pet1 = 0, lerpY_Mask_pet1 = 0;
    float lerpX_Blanket_pet2 = 0, lerpY_Blanket_pet2 = 0, lerpX_Mask_pet2 = 0, lerpY_Mask_pet2 = 0;
    float delPetSleep1 = 0, delPetSleep2 = 0, delayToLerp = 0;
    // Length of a full sleep in seconds: 14400 is four hours. A negative value is treated as 0,
    // which ends the sleep at the first tick.
    int secondsToCountFrom = 14400;

    // ---- countdown ----
    std::int64_t sleepTimeStartedAt = 0;
    // Seconds of this sleep done at the last tick, by the device clock.
    std::int64_t secondsSaved = 0;
    // Share of the sleep done, from 0 to 1. stopsnoring leaves it as it is, so it can still be
    // read after the sleep ends.
    float percentageSleep = 0;

    // ---- items ----
    engine::Ref<engine::Transform> maskSleepRect, blanketSleepRect;
    engine::Ref<engine::Animator> maskSleepAnimator, blanketSleepAnimator;
    float lerpXtoMask = 0, lerpYtoMask = 0, lerpXtoBlanket = 0, lerpYtoBlanket = 0;
    engine::Vector3 endPosMask, endPosBlanket, originalPos;
    bool startLerping = false, startLerpingToOriginal = false;
    float startTime = 0;
    int currentItem = 0;

    void onEnable() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void lateUpdate() override;
    // On return to the app it runs one tick at once, but only while the countdown is running.
    void onApplicationPause(bool paused) override;

    // ---- the countdown (SleepLogic.cpp) ----
    void startSnoring();
    // Also cancels a wake-up that is due and turns the sheep game off.
    void stopsnoring();
    // Safe to call between the regular ticks, as it computes from the clock and adds nothing up.
    void showTimeTickingSleep();
    // Passes the wake-up on to lightSwitchLogicS; it does not stop the snoring itself.
    void giveEnergySleptEnoughTime();
    // The value of the last tick, not worked out anew on the call.
    float getPercentageSleep() const { return percentageSleep; }
    // 1 the blanket in use, 2 the mask in use.
    int getBlankedMaskInt(int blanketMask);
    void setSheepOFF();

    // ---- the items (SleepLogicItems.cpp) ----
    void onBtnClickCallSelector_BLANKET();
    void onBtnClickCallSelector_MASK();
    void sleepItemsON();
    void sleepItemsONstart();
    void sleepItemsOFF();
    void setItemBlanket(int item);
    void setItemMask(int item);
    void setItemBlanketOnStart(int item);
    void setItemMaskOnStart(int item);
    void onSheepClickStartGameSleep();
    void resetAllTriggers();
    void sleepItemsOnAnim();
    void changeBlanketOut();
    void changeMaskOut();
    void delayToActuallyLerp();
    void delayToActuallyLerpToOriginal();
    void showHelperIfneeded();

private:
    void takePictures();
    void takeSlideTargets();
    void showItems();
    void fireBoth(std::string_view trigger);
    void putBlanket(int item);
    void putMask(int item);
};

} // namespace paw
