#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class NotificationChannel;

// One routine's time and switch in the schedule window: arrows step a minute (held, they repeat),
// the switch turns the routine's reminders on or off.
class selectHourLerp : public engine::Component {
public:
    static constexpr float repeatDelay = 0.15f;

    // ---- set in the scene ----
    int setSelectorFunc = 1; // 1 morning, 2 midday, 3 evening
    // Hours until the first frame, minutes from then on.
    int minHours = 0, maxHours = 23;
    float selectorSpeed = 0.05f;
    engine::Ref<engine::Text> A0, onOffTxt;
    engine::Ref<engine::Image> imageOnOff, imageChangeColor;
    engine::Ref<NotificationChannel> notificationChannel;

    int isScheduleOn = 1;
    int clickCount = 0;
    int hours = 0, minutes = 0;

    void start() override;
    void onEnable() override;

    void onPointerDownLeft();
    void onPointerDownRight();
    void onPointerUpCancelRepeat();
    void onClickLeft() { setNumbers(-1); }
    void onClickRight() { setNumbers(1); }
    // One minute earlier (-1) or later (1), kept within the range.
    void setNumbers(int step);
    void calculateTime(int value);
    void onClickScheduleOnOff();
    int getHours() const { return hours; }
    int getMinutes() const { return minutes; }

private:
    void showSwitch();
};

} // namespace paw
