#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Notification titles and texts, the routine schedule window, the reward windows and their buttons,
// the item sale window, the sponsor crate, the social-page reward and the balanced-diet event, as
// LanguageClassExtra holds them. Texts that follow the pet's name (the routine reminders, the
// missing-you and shelter pick-up texts) hold only what comes after the name and its blank; a
// number no screen passes gives the empty text.
class RewardTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // 1 morning, 2 midday, 3 evening.
    std::string_view scheduleNotificationsTitle(std::string_view izberijezikan, int timeOfDay) const;
    // The walk text for the midday routine (2), the toilet text for every other number.
    std::string_view scheduleNotificationsMainTxt(std::string_view izberijezikan, int rutineRandom) const;
    // 1 is a notification's title, 2 its text.
    std::string_view scheduleNotificationsMissingYouSeventhDay(std::string_view izberijezikan,
                                                               int titleOrMain) const;
    std::string_view scheduleNotificationsDogShelter(std::string_view izberijezikan, int titleOrMain) const;
    std::string_view scheduleNotificationsDogShelterTAKENaway(std::string_view izberijezikan,
                                                              int titleOrMain) const;
    // 1 the flower gift, 2 the butterfly gift.
    std::string_view scheduleNotificationsRewardTitle(std::string_view izberijezikan, int rewardID) const;
    std::string_view scheduleNotificationsReward(std::string_view izberijezikan, int rewardID) const;
    std::string_view scheduleTextTitle(std::string_view izberijezikan) const;
    std::string_view scheduleTextMain(std::string_view izberijezikan) const;
    std::string_view greatCareOfYourPet(std::string_view izberijezikan) const;
    std::string_view fullStatsTextWindow(std::string_view izberijezikan) const;
    std::string_view claimTranslate(std::string_view izberjezikan) const;
    std::string_view returnTommorrow(std::string_view izberjezikan) const;
    std::string_view declineTranslate(std::string_view izberjezikan) const;
    std::string_view completedTranslate(std::string_view izberjezikan) const;
    // 1 buy, 2 play; the word for ads for every other number.
    std::string_view buyOrEarn(std::string_view izberijezikan, int buyEarn) const;
    std::string_view salePrice(std::string_view izberijezikan) const;
    std::string_view oldPrice(std::string_view izberijezikan) const;
    std::string_view saleInfoTxtGet(std::string_view izberijezikan) const;
    std::string_view newSaleIn(std::string_view language) const;
    std::string_view saleEndsIn(std::string_view language) const;
    // The same smile whatever the code.
    std::string_view salesBought(std::string_view izberjezikan) const;
    // The word the timers put after a number: 1 minutes, 3 hours, 4 days.
    std::string_view minutesSecondsHoursDaysTranslate(std::string_view izberjezikan, int minSec) const;
    std::string_view sponsorshipClickHere(std::string_view izberijezikan) const;
    // The count-down's caption before the sponsor's link opens.
    std::string_view sponsorshipVisiting(std::string_view izberijezikan) const;
    // 0 is the window's title, 1 to 3 its steps.
    std::string_view facebookLikeTexts(int position, std::string_view izberijezikan) const;
    std::string_view balancedDiet(std::string_view izberjezikan) const;
};

} // namespace paw
