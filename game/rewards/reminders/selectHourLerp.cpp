/*
 * Keeps one reminder time as a count of minutes, clickCount, and derives the clock text from it
 * after each change. Holding an arrow repeats single-minute steps until the pointer-up handler
 * cancels them. The time is only read from the saved schedule here, while the on/off switch is
 * written back at each toggle.
 */
#include "game/rewards/reminders/selectHourLerp.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/reminders/NotificationChannel.hpp"

#include <algorithm>

namespace paw {

void selectHourLerp::start() {
    // The steps clamp in minutes, so the limits must be too: 23 becomes 1380, making 23:00 the
    // latest time an arrow can reach.
    minHours *= 60;
    maxHours *= 60;
}

// The saved time and switch each time the window shows, so confirming rewrites nothing the player
// did not change.
void selectHourLerp::onEnable() {
    clickCount = ReturnInfo::getScheduleTimeHours(setSelectorFunc) * 60 +
                 ReturnInfo::getScheduleTimeMinutes(setSelectorFunc);
    calculateTime(clickCount);
    isScheduleOn = ReturnInfo::getScheduleOnOf(setSelectorFunc) == 1 ? 1 : 0;
    showSwitch();
}

void selectHourLerp::onPointerDownLeft() {
    // Ends a repeat still running from either arrow, so two never step the count together.
    onPointerUpCancelRepeat();
    invokeRepeating("onClickLeft", repeatDelay, selectorSpeed, [this] { onClickLeft(); });
}

void selectHourLerp::onPointerDownRight() {
    onPointerUpCancelRepeat();
    invokeRepeating("onClickRight", repeatDelay, selectorSpeed, [this] { onClickRight(); });
}

void selectHourLerp::onPointerUpCancelRepeat() {
    cancelInvoke("onClickLeft");
    cancelInvoke("onClickRight");
}

void selectHourLerp::setNumbers(int step) {
    clickCount = std::clamp(clickCount + step, minHours, maxHours);
    calculateTime(clickCount);
}

void selectHourLerp::calculateTime(int value) {
    hours = value / 60;
    // 485 gives 8 and 5, shown as "8:05"; the added zero covers minutes below 10.
    minutes = value % 60;
    if (A0) A0->setText(std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes));
}

void selectHourLerp::onClickScheduleOnOff() {
    isScheduleOn = isScheduleOn == 1 ? 0 : 1;
    ReturnInfo::saveScheduleOnOf(setSelectorFunc, isScheduleOn);
    if (isScheduleOn == 0 && notificationChannel) notificationChannel->deleteAllNotificationsAndroid();
    showSwitch();
}

void selectHourLerp::showSwitch() {
    const bool on = isScheduleOn == 1;
    if (imageOnOff) imageOnOff->setSprite(on ? "icon_check" : "icon_close");
    if (imageChangeColor) imageChangeColor->setColor(on ? engine::Color::white() : engine::Color{1, 0, 0, 1});
    if (onOffTxt) onOffTxt->setText(on ? "On" : "Off");
}

} // namespace paw
