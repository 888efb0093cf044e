#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>

namespace paw {

class EventInfoLogic;

// The reminders left on the device (the routines at the player's times, two gifts, the absence
// warnings), rebuilt on the first resume of each day, and the small gift of a player who comes
// back a day or two after the last visit.
class NotificationChannel : public engine::Component {
public:
    static constexpr float rewardDelay = 4;
    static constexpr float startSaveDelay = 1;
    static constexpr std::string_view largeIcon = "icon_large";
    static constexpr std::string_view group = "discipline";

    std::string chanelId = "Paw Ville";
    bool chanelCreated = false;
    // The reward window beside it.
    engine::Ref<EventInfoLogic> eventInfoLogic;

    void start() override;
    void onApplicationPause(bool paused) override;

    void cancelAllDeliverdNotifications();
    void defineAllNotifications();
    void onStartDefineNotifications();
    void updateAllNotificationsFromSelectorChange(int morningON, int middayON, int eveningON, int minutes1,
                                                  int hours1, int minutes2, int hours2, int minutes3,
                                                  int hours3);
    void setMissedAlreadyPoopy();
    void scheduleNotificationAndroid(std::int64_t time, const std::string& title, const std::string& text);
    void scheduleNotificationAndroidReward(std::int64_t time, const std::string& title,
                                           const std::string& text, std::string_view icon);
    void deleteAllNotificationsAndroid();
    void cancelNotificationsCall();
    void createAndroidNotificationChannel();

    void checkAndGiveRetentionReward();
    void giveRetentionReward(int rewardID, bool wasLocalTimeInvolved);
    void giveRewardDelay(int rewardID, float delay);
    void setTimeSavedForRewardStart();
    // Unix milliseconds to the UTC time of that local date's midnight.
    static std::int64_t localMidnightOf(std::int64_t unixtime);

private:
    void scheduleRoutine(int slot, int minutesOfDay, bool today);
    void scheduleAbsence(bool missingYou);
    static std::int64_t todayAt(int days, int hours, int minutes);
};

} // namespace paw
