/*
 * Fills the schedule window's texts and carries out its confirm. A press first passes the
 * tutorial's gate, then the three chosen times are saved, routines already overdue are marked as
 * missed, and the reminders are rebuilt from the same selectors before the window animates out.
 * Slots are numbered 1 to 3 in ReturnInfo but 0 to 2 in the selector array.
 */
#include "game/rewards/reminders/SelectorLogicSchedule.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/reminders/NotificationChannel.hpp"
#include "game/rewards/reminders/selectHourLerp.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/device/Clock.hpp"

#include <array>

namespace paw {

namespace {
// Null without the global object, and the callers then leave Zaru alone.
zaruTalksMain* zaru() {
    return lerpingGlobal::Instance() ? &lerpingGlobal::Instance()->zaruScriptGet() : nullptr;
}
} // namespace

void SelectorLogicSchedule::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    if (titleText) titleText->setText(std::string(hub->languageClassExtra->scheduleTextTitle(language)));
    if (mainInfoText) mainInfoText->setText(std::string(hub->languageClassExtra->scheduleTextMain(language)));
}

void SelectorLogicSchedule::onEnable() {
    if (!DogPlayLogic::tutorialRunning) zaruIn();
}

void SelectorLogicSchedule::zaruIn() {
    if (zaruTalksMain* z = zaru()) z->zaruInLogicSchedule();
}

void SelectorLogicSchedule::zaruOut() {
    if (zaruTalksMain* z = zaru()) z->zaruGoOutAndDisable();
}

void SelectorLogicSchedule::playClicky() {
    if (clipyPlay) clipyPlay->play();
}

void SelectorLogicSchedule::onClickButtonSet() {
    if (DogPlayLogic::tutorialRunning) {
        zaruTalksMain* z = zaru();
        StartTutorial* tutorial = z ? &z->startTutorialGet() : nullptr;
        // During the tutorial a press counts only at the confirm step; at any other step nothing
        // is saved and the window stays.
        if (!tutorial || tutorial->getTutorialPosition() != tutorialConfirmStep) return;
        tutorial->tutorialPositions(tutorialConfirmStep + 1);
    } else {
        zaruOut();
    }
    onClickSetLogic();
}

void SelectorLogicSchedule::onClickSetLogic() {
    playClicky();
    const std::array<selectHourLerp*, 3> selectors{morningGet.get(), middayGet.get(), eveningGet.get()};
    for (size_t i = 0; i < selectors.size(); ++i) {
        // A missing selector ends the confirm here, with earlier slots already saved; the code
        // below relies on all three being present.
        if (!selectors[i]) return;
        const int slot = static_cast<int>(i) + 1;
        ReturnInfo::saveScheduleOnOf(slot, selectors[i]->isScheduleOn);
        ReturnInfo::saveScheduleTime(slot, selectors[i]->getHours(), selectors[i]->getMinutes());
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    const platform::LocalDateTime t = device::clock().local();
    const int now = t.hour * 60 + t.minute;
    const auto at = [&](size_t i) { return selectors[i]->getHours() * 60 + selectors[i]->getMinutes(); };
    const auto done = [&](int slot) { return hub && hub->getRoutineState(slot) != 0; };
    const auto markUpTo = [&](int last) {
        for (int slot = 1; slot <= last; ++slot)
            if (hub) hub->saveMissedDiscipline(slot, 1);
    };
    // Checked from the evening backwards, and the first match marks its slot and those before it.
    // With 7:30, 13:00 and 20:00 chosen, a confirm at 13:50 is minute 830, past 780 + 45 = 825, so
    // slots 1 and 2 are marked.
    if (now >= at(2) + missedAfterMinutes && !done(3))
        markUpTo(3);
    else if (now >= at(1) + missedAfterMinutes)
        markUpTo(2);
    else if (now >= at(0) + missedAfterMinutes && !done(1))
        markUpTo(1);
    // Comes after the saving and marking, because the channel's own missed check reads both back
    // through ReturnInfo. For each slot the minutes are passed before the hours.
    if (isMainActivity && notificationChannel) {
        const selectHourLerp &m = *selectors[0], &d = *selectors[1], &e = *selectors[2];
        notificationChannel->updateAllNotificationsFromSelectorChange(
            m.isScheduleOn, d.isScheduleOn, e.isScheduleOn, m.getMinutes(), m.getHours(), d.getMinutes(),
            d.getHours(), e.getMinutes(), e.getHours());
    }
    if (windowAnimy) windowAnimy->setTrigger("out");
}

} // namespace paw
