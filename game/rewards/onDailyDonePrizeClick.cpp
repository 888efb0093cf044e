/*
 * Grants the daily prize a moment after enabling, unless the saved day for the current breed is
 * already today.
 */
#include "game/rewards/onDailyDonePrizeClick.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/Clock.hpp"

namespace paw {

void onDailyDonePrizeClick::onEnable() {
    breed = ReturnInfo::getBreed;
    currentDay = device::clock().localMonthDay();
    if (ReturnInfo::E3getString(keys::forBreed(keys::savedDayDaily, breed)) == currentDay) {
        gameObject().setActive(false);
        return;
    }
    // Enabling again within the delay restarts the wait instead of granting twice.
    cancelInvoke("onTrophyClick");
    invoke("onTrophyClick", trophyDelay, [this] { onTrophyClick(); });
}

void onDailyDonePrizeClick::onTrophyClick() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("out");
    if (progressBarS) progressBarS->addToProgressRewardDaily();
    // Uses the breed and day noted on enabling, so midnight passing during the wait does not
    // change what is saved.
    ReturnInfo::E3saveString(keys::forBreed(keys::savedDayDaily, breed), currentDay);
}

} // namespace paw
