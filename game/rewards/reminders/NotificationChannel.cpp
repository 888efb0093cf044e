/*
 * Schedules the local reminders and decides whether a returning player gets a retention gift. On
 * resume it clears the displayed notifications and, when the day's set is due, cancels the
 * scheduled ones and builds them again from today's local midnight. A confirm in the schedule
 * window takes a second path with the freshly chosen times. The gift side runs once at start: it
 * measures the time since the saved visit, and only afterwards is that visit overwritten. Times
 * handed to the notification service are UTC milliseconds, while routine times are compared as
 * minutes of the local day.
 */
#include "game/rewards/reminders/NotificationChannel.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/Clock.hpp"
#include "platform/notifications/LocalNotifications.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <tuple>

namespace paw {

namespace {
using Timed = ReturnInfo::timedFunctions;
constexpr std::string_view kScheduledOn = "SDnotifications";
constexpr std::string_view kSetBefore = "hasSetSchedBefore"; // preference
constexpr std::string_view kRetentionStart = "unixTimeRewardRetention";
constexpr std::string_view kLocalStart = "unixTimeLocalRewardSafetySave";
constexpr std::string_view kLocalGifts = "rewardsGivenOnLocalTimes";
constexpr int kMorning = 1, kMidday = 2, kEvening = 3;
constexpr int kAbsenceHour = 11, kAbsenceMinute = 11;
constexpr int kMissingYouDays = 4, kShelterDays = 6, kTakenDays = 7;
constexpr int kMissedMinutes = 30;
constexpr std::int64_t kMinuteMs = 60'000, kHourMs = 60 * kMinuteMs, kDayMs = 24 * kHourMs;
// Reading this value from kRetentionStart means that no visit has been saved yet.
constexpr std::int64_t kNeverSaved = 12;

// Minutes since local midnight, the same scale as slotMinutes, so the two compare directly: 7:30
// gives 450.
int nowMinutes() {
    const platform::LocalDateTime t = device::clock().local();
    return t.hour * 60 + t.minute;
}

int slotMinutes(int slot) {
    return ReturnInfo::getScheduleTimeHours(slot) * 60 + ReturnInfo::getScheduleTimeMinutes(slot);
}

// Without the hub a routine counts as not done, so its reminder isn't held back.
bool routineDone(int slot) {
    return ReturnInfo::Instance() && ReturnInfo::Instance()->getRoutineState(slot) != 0;
}

// Null when the hub or its texts are missing; the scheduling methods then leave before building
// any text.
const LanguageClassExtra* texts() {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->languageClassExtra.get() : nullptr;
}

std::string language() {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->returnLanguage() : std::string("en");
}

std::string petName() {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->returnBreedName() : std::string();
}

int neededTime(Timed which) {
    return ReturnInfo::Instance()
               ? ReturnInfo::Instance()->getNeededElapsedTimeForItem(static_cast<int>(which))
               : 0;
}
} // namespace

// Shifts to local time, cuts off the part since midnight and shifts back. At UTC+2, time 0 is
// 02:00 local, so the result is -7,200,000, which is 22:00 UTC the day before.
std::int64_t NotificationChannel::localMidnightOf(std::int64_t unixtime) {
    const std::int64_t offset = device::clock().utcOffsetMinutes() * kMinuteMs;
    const std::int64_t local = unixtime + offset;
    // The second modulo keeps the remainder from 0 up to a day for negative times too. At UTC-1,
    // time 0 gives local -3,600,000 and a remainder of 82,800,000, or 23:00, where a plain % would
    // stay negative.
    const std::int64_t sinceMidnight = ((local % kDayMs) + kDayMs) % kDayMs;
    return local - sinceMidnight - offset;
}

// Counts from today's local midnight, not from now: days 4, hours 11, minutes 11 means 11:11 on
// the fourth day from today, whatever the time of the call.
std::int64_t NotificationChannel::todayAt(int days, int hours, int minutes) {
    return localMidnightOf(device::clock().utcMilliseconds()) + days * kDayMs + hours * kHourMs +
           minutes * kMinuteMs;
}

void NotificationChannel::start() {
    // Must come before the save below, which overwrites the time this check measures from.
    checkAndGiveRetentionReward();
    // Whether server time has arrived is looked up when the call fires, so one received within
    // that second is still used.
    invoke("setTimeSavedForRewardStart", startSaveDelay, [this] { setTimeSavedForRewardStart(); });
}

void NotificationChannel::onApplicationPause(bool paused) {
    if (paused) return;
    cancelAllDeliverdNotifications();
    defineAllNotifications();
}

void NotificationChannel::cancelAllDeliverdNotifications() {
    chanelId = "Paw Ville";
    cancelNotificationsCall();
}

// Runs at most once per local date, and not before the tutorial is done. A toilet visit or a
// change of pet forces another build the same day, as the reminders depend on finished routines
// and on the pet's name.
void NotificationChannel::defineAllNotifications() {
    if (device::preferences().getInt(StartTutorial::doneKey, 0) != 1) return;
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    const bool again = carried && (carried->hasDoneToilet == 1 || carried->hasChangedPet);
    const std::string today = device::clock().localMonthDay();
    if (today == ReturnInfo::E3getString(kScheduledOn) && !again) return;
    // Registered before any reminder is sent, because the reminders carry this channel's id.
    createAndroidNotificationChannel();
    ReturnInfo::E3saveString(kScheduledOn, today);
    onStartDefineNotifications();
    if (again) {
        // Cleared only after the rebuild; left set, they would force one on every resume.
        carried->hasDoneToilet = 0;
        carried->hasChangedPet = false;
    }
}

void NotificationChannel::scheduleRoutine(int slot, int minutesOfDay, bool today) {
    const LanguageClassExtra* t = texts();
    if (!t) return;
    const std::string title(t->scheduleNotificationsTitle(language(), slot));
    const std::string text = petName() + " " + std::string(t->scheduleNotificationsMainTxt(language(), 1));
    // Splits minutes of the day back into a clock time: 450 becomes 7 hours and 30 minutes, today
    // or tomorrow.
    scheduleNotificationAndroid(todayAt(today ? 0 : 1, minutesOfDay / 60, minutesOfDay % 60), title, text);
}

void NotificationChannel::onStartDefineNotifications() {
    // Everything scheduled goes first, or each rebuild would add a second copy of the same
    // reminders.
    deleteAllNotificationsAndroid();
    const int now = nowMinutes();
    // Midday has no reminder of its own.
    for (int slot : {kMorning, kEvening}) {
        if (ReturnInfo::getScheduleOnOf(slot) != 1 || routineDone(slot)) continue;
        const int at = slotMinutes(slot);
        // Today's reminder is set only while its time is still ahead. At 10:00, a 7:30 morning
        // gets only tomorrow's, while a 21:00 evening gets both.
        if (now < at) scheduleRoutine(slot, at, true);
        scheduleRoutine(slot, at, false);
    }
    const LanguageClassExtra* t = texts();
    if (!t) return;
    const int given = ReturnInfo::E3getInt(keys::retentionRewardClaimedInt, 0);
    const std::string giftText(t->scheduleNotificationsReward(language(), 1));
    // With no gift claimed both gift reminders are set; with a count of 1 only the second; from 2
    // on neither.
    if (given == 0)
        scheduleNotificationAndroid(todayAt(neededTime(Timed::retentionGiftFlowerDays),
                                            neededTime(Timed::retentionGiftFlowerHour), 0),
                                    std::string(t->scheduleNotificationsRewardTitle(language(), 1)),
                                    giftText);
    if (given < 2)
        scheduleNotificationAndroid(
            todayAt(neededTime(Timed::retentionGiftButtDays), neededTime(Timed::retentionGiftButtHour), 0),
            std::string(t->scheduleNotificationsRewardTitle(language(), 2)), giftText);
    // Counted from today, so each rebuild moves these warnings further off and they come due only
    // for a player who stays away.
    scheduleAbsence(false);
}

// The shelter alert and the warning that the pet is taken away, with the missing-you note first
// when asked for.
void NotificationChannel::scheduleAbsence(bool missingYou) {
    const LanguageClassExtra* t = texts();
    if (!t) return;
    const std::string lang = language();
    if (missingYou)
        scheduleNotificationAndroid(todayAt(kMissingYouDays, kAbsenceHour, kAbsenceMinute),
                                    std::string(t->scheduleNotificationsMissingYouSeventhDay(lang, 1)),
                                    petName() + " " +
                                        std::string(t->scheduleNotificationsMissingYouSeventhDay(lang, 2)));
    scheduleNotificationAndroid(todayAt(kShelterDays, kAbsenceHour, kAbsenceMinute),
                                std::string(t->scheduleNotificationsDogShelter(lang, 1)),
                                std::string(t->scheduleNotificationsDogShelter(lang, 2)));
    scheduleNotificationAndroid(todayAt(kTakenDays, kAbsenceHour, kAbsenceMinute),
                                std::string(t->scheduleNotificationsDogShelterTAKENaway(lang, 1)),
                                petName() + " " +
                                    std::string(t->scheduleNotificationsDogShelterTAKENaway(lang, 2)));
}

void NotificationChannel::updateAllNotificationsFromSelectorChange(int morningON, int, int eveningON,
                                                                   int minutes1, int hours1, int, int,
                                                                   int minutes3, int hours3) {
    deleteAllNotificationsAndroid();
    const int now = nowMinutes();
    // Uses the times passed in, as minutes of the day. Unlike the daily build, a finished routine
    // loses only today's reminder and keeps tomorrow's.
    for (auto [on, slot, at] : {std::tuple{morningON, kMorning, hours1 * 60 + minutes1},
                                std::tuple{eveningON, kEvening, hours3 * 60 + minutes3}}) {
        if (on != 1) continue;
        if (!routineDone(slot) && now < at) scheduleRoutine(slot, at, true);
        scheduleRoutine(slot, at, false);
    }
    platform::PreferenceStore& prefs = device::preferences();
    // The preference lets the absence notes, with the missing-you one, be set here only on the
    // first confirm.
    if (prefs.getInt(kSetBefore, 0) == 0) {
        scheduleAbsence(true);
        prefs.setInt(kSetBefore, 1);
        prefs.save();
    }
    setMissedAlreadyPoopy();
}

void NotificationChannel::setMissedAlreadyPoopy() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const int now = nowMinutes();
    // Late means switched on, not done, not yet marked as missed and more than 30 minutes past. A
    // 7:30 routine is late from 8:01, since exactly 8:00 doesn't count.
    const auto late = [&](int slot) {
        return ReturnInfo::getScheduleOnOf(slot) == 1 && now > slotMinutes(slot) + kMissedMinutes &&
               !routineDone(slot) && hub->getDisciplineMissed(slot) == 0;
    };
    if (late(kMorning)) {
        hub->saveMissedDiscipline(kMorning, 1);
    } else if (late(kEvening)) {
        // A late evening marks the whole day; it is looked at only when the morning isn't late.
        for (int slot : {kMorning, kMidday, kEvening})
            hub->saveMissedDiscipline(slot, 1);
    }
}

void NotificationChannel::scheduleNotificationAndroid(std::int64_t time, const std::string& title,
                                                      const std::string& text) {
    scheduleNotificationAndroidReward(time, title, text, largeIcon);
}

void NotificationChannel::scheduleNotificationAndroidReward(std::int64_t time, const std::string& title,
                                                            const std::string& text, std::string_view icon) {
    device::notifications().send(
        {chanelId, title, text, time, std::string(icon), true, std::string(group), true});
}

void NotificationChannel::deleteAllNotificationsAndroid() {
    device::notifications().cancelAll();
}

void NotificationChannel::cancelNotificationsCall() {
    device::notifications().cancelAllDisplayed();
}

void NotificationChannel::createAndroidNotificationChannel() {
    platform::LocalNotifications& service = device::notifications();
    // The flag lives only in memory, so the first call of a session just registers, and later ones
    // replace the channel.
    if (chanelCreated) service.deleteChannel(chanelId);
    service.registerChannel({chanelId, "Quibbo", "Paw Ville by Quibbo"});
    chanelCreated = true;
}

void NotificationChannel::checkAndGiveRetentionReward() {
    const std::int64_t saved = ReturnInfo::E3getLong(kRetentionStart);
    // A first start has no earlier visit to count from.
    if (saved == kNeverSaved) return;
    const std::int64_t midnight = localMidnightOf(saved);
    // Both limits are lengths of time from the saved visit, not dates. For a visit at 20:00 with 1
    // day and hour 8, it is -20 + 24 + 8 = 12 hours.
    const std::int64_t t1 = midnight + neededTime(Timed::retentionGiftFlowerDays) * kDayMs +
                            neededTime(Timed::retentionGiftFlowerHour) * kHourMs - saved;
    const std::int64_t t2 = midnight + neededTime(Timed::retentionGiftButtDays) * kDayMs +
                            neededTime(Timed::retentionGiftButtHour) * kHourMs - saved;
    const bool server = CloudGet::unixTimeGot;
    const bool overLocalLimit = ReturnInfo::E3getInt(kLocalGifts, 0) > 2;
    // Once more than two gifts are counted on local time, the device clock no longer suffices:
    // server time is needed now, and the saved visit must not have come from the device clock
    // either. Equal start values reveal such a visit, see setTimeSavedForRewardStart.
    if (overLocalLimit && (!server || saved == ReturnInfo::E3getLong(kLocalStart))) return;
    const std::int64_t elapsed = (server ? CloudGet::unixTime : device::clock().utcMilliseconds()) - saved;
    // The second gift is tested first, so it wins when both limits have passed.
    if (elapsed >= t2)
        giveRetentionReward(2, !server);
    else if (elapsed >= t1)
        giveRetentionReward(1, !server);
}

void NotificationChannel::giveRetentionReward(int rewardID, bool) {
    if (ReturnInfo::E3getInt(keys::retentionRewardClaimedInt, 0) > 2) return;
    // At most one reward a day, judged by the local day of the year.
    if (ReturnInfo::E3getInt(keys::dayRewardSaved, 0) == device::clock().localDayOfYear()) return;
    giveRewardDelay(rewardID, rewardDelay);
}

void NotificationChannel::giveRewardDelay(int rewardID, float delay) {
    // The id is captured by value because the call runs after this method has returned; the reward
    // window is looked up only then.
    invoke("giveRewardDelay", delay, [this, rewardID] {
        if (eventInfoLogic) eventInfoLogic->rewardGiveLogicRetention(rewardID);
    });
}

void NotificationChannel::setTimeSavedForRewardStart() {
    const std::int64_t device = device::clock().utcMilliseconds();
    const bool server = CloudGet::unixTimeGot;
    ReturnInfo::E3saveLong(kRetentionStart, server ? CloudGet::unixTime : device);
    // Equal to kRetentionStart when the device clock was used and 0 when the server's was, which
    // is how the gift check tells the two apart.
    ReturnInfo::E3saveLong(kLocalStart, server ? 0 : device);
}

} // namespace paw
