#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class NotificationChannel;
class selectHourLerp;

// The daily routine window: three selectors and a confirm that saves them, marks routines already
// missed and sets the reminders again.
class SelectorLogicSchedule : public engine::Component {
public:
    static constexpr int tutorialConfirmStep = 106;
    static constexpr int missedAfterMinutes = 45;

    engine::Ref<selectHourLerp> morningGet, middayGet, eveningGet;
    engine::Ref<NotificationChannel> notificationChannel;
    bool isMainActivity = true;
    engine::Ref<platform::AudioSourceComponent> clipyPlay;
    engine::Ref<engine::Animator> windowAnimy;
    engine::Ref<engine::Text> titleText, mainInfoText;

    void start() override;
    void onEnable() override;

    void onClickButtonSet();
    void onClickSetLogic();
    void zaruIn();
    void zaruOut();
    void playClicky();
};

} // namespace paw
