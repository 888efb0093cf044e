/*
 * Runs the daily streak: opening the window lights the day tiles and starts a one-second
 * count-down, and a claim pays out the day and moves the streak on. The state that outlives the
 * window is the saved claim time in milliseconds, the stored day, the day of the year it last
 * moved, and a first-claim flag. The count-down and the button's look follow the device clock in
 * seconds, while the streak day and the claim itself are measured in server time. Opening without
 * a server time goes through a short retry loop instead.
 */
#include "game/rewards/timed/retentionRewardDays.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/timed/TimedRewardParts.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <array>

namespace paw {

namespace {
namespace tr = timedReward;
// The last claimed day, 1 to 7, or 0 when nothing is stored or a day was missed.
constexpr std::string_view kDay = "retentionRewardDay";
// Day of the year on which the stored day last moved.
constexpr std::string_view kIncrementedDay = "incrementedRewardDay";
constexpr std::string_view kFirstClaim = "firstClaimRewardRetention";
constexpr int kStreakDays = 7;
constexpr float kHypeDelay = 0.15f;
constexpr float kHandDelay = 0.9f;
constexpr std::int64_t kHourMilliseconds = 3'600'000;

std::int64_t savedClaim() {
    return ReturnInfo::E3getLong(keys::retentionRewardClaimedUnixTime);
}

// Null when the tile is missing or has too few children, so a differently built tile just keeps
// its text.
engine::Text* textChild(engine::GameObject* tile, size_t index) {
    if (!tile || tile->childCount() <= index) return nullptr;
    return tile->child(index).getComponent<engine::Text>();
}
} // namespace

std::string retentionRewardDays::language() const {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->returnLanguage() : std::string("en");
}

std::int64_t retentionRewardDays::getUnixTime() {
    return tr::getUnixTime();
}

int retentionRewardDays::getDayOfTheYear() {
    return CloudGet::convertUnixToDayOfTheYear(getUnixTime());
}

// Days 1 to 6 carry their label in child 0, day 7 in child 2, which is why it is set apart from
// the loop.
void retentionRewardDays::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass) return;
    const std::string word(hub->languagechangeclass->achivements("dayA", language()));
    const std::array<engine::GameObject*, 6> tiles{day1.get(), day2.get(), day3.get(),
                                                   day4.get(), day5.get(), day6.get()};
    for (size_t i = 0; i < tiles.size(); ++i)
        if (engine::Text* label = textChild(tiles[i], 0)) label->setText(word + std::to_string(i + 1));
    if (engine::Text* label = textChild(day7.get(), 2)) label->setText(word + std::to_string(kStreakDays));
}

// Zero or less means claimable. With no claim saved, 12 / 1000 gives 0, so the result is far below
// zero and the first claim is open at once.
std::int64_t retentionRewardDays::secondsLeft() const {
    return savedClaim() / 1000 + 86'400 - tr::deviceUtcSeconds();
}

void retentionRewardDays::onEnable() {
    cancelRepeating();
    setReadyToClaim(secondsLeft() <= 0);
    // Counts down as the streak grows: day 1 shows 7, day 7 shows 1.
    if (activeDayBtnTxt) activeDayBtnTxt->setText(std::to_string(kStreakDays + 1 - activeDayInArow()));
}

void retentionRewardDays::onDisable() {
    cancelRepeating();
}

// The day a claim made now would pay. Ages are in milliseconds of server time. With a stored day
// of 3, an age of 10 hours gives 3, 30 hours gives 4 and 50 hours gives 1; a stored 7 at 30 hours
// wraps to 1.
int retentionRewardDays::activeDayInArow() {
    const std::int64_t saved = savedClaim();
    const std::int64_t now = getUnixTime();
    int c = ReturnInfo::E3getInt(kDay, 0);
    if (c == 0) c = 1;
    if (saved == tr::neverSaved) {
        ReturnInfo::E3saveInt(kDay, 1);
        return 1;
    }
    if (now - saved < tr::dayMilliseconds) return c;
    // The next day is only returned, not saved, so repeated calls do not advance the streak;
    // onClaimBtnClick stores it.
    if (now - saved < 2 * tr::dayMilliseconds) return c + 1 > kStreakDays ? 1 : c + 1;
    // Saving 0 rather than 1 lets the claim's own + 1 land on day 1.
    ReturnInfo::E3saveInt(kDay, 0);
    return 1;
}

void retentionRewardDays::onClaimBtnClick() {
    tr::hideHand();
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    // Must be read before the claim time is saved: afterwards the age would be about 0 and the
    // result would be the stored day, not the next one.
    const int day = activeDayInArow();
    // The first claim skips the age check and the + 1, since activeDayInArow has just stored day 1
    // for a claim time that was never saved.
    if (ReturnInfo::E3getInt(kFirstClaim, 0) == 0) {
        ReturnInfo::E3saveLong(keys::retentionRewardClaimedUnixTime, getUnixTime());
        if (eventInfoLogicS) eventInfoLogicS->showRewardDailyReward(day);
        ReturnInfo::E3saveInt(kFirstClaim, 1);
        tr::fire(animy.get(), "out");
        if (dogreactsToTalkS) dogreactsToTalkS->sayOnClaimSevenDayReward();
        setClaimBtn(false);
        tr::reset(animatorBtn.get(), "claim");
        tr::fire(animatorBtn.get(), "normal");
        return;
    }
    const std::int64_t saved = savedClaim();
    const std::int64_t now = getUnixTime();
    // The button's look follows the device clock, so a press can arrive here although server time
    // says the day is not over. The pet is told whole hours, rounded down: claimed 5.5 hours ago
    // leaves 18.5, passed as 18.
    if (now - saved < tr::dayMilliseconds) {
        timeForNextReward = 86'400;
        if (dogreactsToTalkS)
            dogreactsToTalkS->rewardRetentionDays(
                static_cast<int>((tr::dayMilliseconds - (now - saved)) / kHourMilliseconds));
        return;
    }
    tr::reset(animatorBtn.get(), "claim");
    tr::fire(animatorBtn.get(), "normal");
    ReturnInfo::E3saveLong(keys::retentionRewardClaimedUnixTime, now);
    if (eventInfoLogicS) eventInfoLogicS->showRewardDailyReward(day);
    tr::fire(animy.get(), "out");
    const int today = getDayOfTheYear();
    // Moves the stored day at most once per day of the year. A stored 3 becomes 4, 7 wraps to 1,
    // and the 0 left by a missed day becomes 1, matching the day paid above.
    if (today != ReturnInfo::E3getInt(kIncrementedDay, 0)) {
        const int next = ReturnInfo::E3getInt(kDay, 0) + 1;
        ReturnInfo::E3saveInt(kDay, next > kStreakDays ? 1 : next);
        ReturnInfo::E3saveInt(kIncrementedDay, today);
    }
    if (dogreactsToTalkS) dogreactsToTalkS->sayOnClaimSevenDayReward();
    setClaimBtn(false);
}

// Also the target of the retry in defaultShowNoTimeOrNoInternet, so it must stay harmless to call
// repeatedly until the time is there. Reaching the end resets the attempt count for the next
// opening.
void retentionRewardDays::onOpenRewardsWindow() {
    if (DogPlayLogic::tutorialRunning) return;
    if (!CloudGet::unixTimeGot || !ReturnInfo::checkForInternet()) {
        defaultShowNoTimeOrNoInternet();
        return;
    }
    invoke("setAnimHype", kHypeDelay, [this] { setAnimHype(); });
    if (mainButtonsLogicS) mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    if (retentionWindow_NOFF) retentionWindow_NOFF->setActive(true);
    setDays();
    showTimeTillNextCollection();
    countCatchingTime = 0;
}

// Calls 1 to 4 each ask for the time and reopen the window half a second later; the fifth gives up
// with an error text and lets restartCachingTime clear the count, so a later press gets four fresh
// attempts.
void retentionRewardDays::defaultShowNoTimeOrNoInternet() {
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    if (CloudGet::unixTimeGot) return;
    ++countCatchingTime;
    if (countCatchingTime <= maxCatchingAttempts) {
        if (CloudGet::instance) CloudGet::instance->getCloudUnixTime();
        // Without this, a second press during the wait would leave two reopenings pending.
        cancelInvoke("onOpenRewardsWindow");
        invoke("onOpenRewardsWindow", reopenDelay, [this] { onOpenRewardsWindow(); });
        tr::failNotice("Catching time :o");
    } else {
        invoke("restartCachingTime", reopenDelay, [this] { restartCachingTime(); });
        tr::failNotice("Something went wrong :(");
    }
}

void retentionRewardDays::restartCachingTime() {
    cancelInvoke("onOpenRewardsWindow");
    countCatchingTime = 0;
}

// Lights the tiles up to and including today's. Later tiles are left as they are, which works
// because the streak only rises by one or falls to day 1, and day 1 resets all six.
void retentionRewardDays::setDays() {
    const int a = activeDayInArow();
    if (a > kStreakDays) return;
    const std::array<engine::GameObject*, 6> tiles{day1.get(), day2.get(), day3.get(),
                                                   day4.get(), day5.get(), day6.get()};
    if (a <= 1) {
        activateDay(tiles[0], true);
        for (size_t i = 1; i < tiles.size(); ++i)
            activateDay(tiles[i], false);
        return;
    }
    // Day 7 has no entry in the array, so it lights the six before it; day 3 lights indexes 0 to
    // 2.
    const int last = a == kStreakDays ? 6 : a;
    for (int i = 0; i < last; ++i)
        activateDay(tiles[static_cast<size_t>(i)], true);
}

void retentionRewardDays::activateDay(engine::GameObject* tile, bool on) {
    if (!tile) return;
    if (auto* image = tile->getComponent<engine::Image>()) image->setSprite(on ? "dayC" : "dayG");
}

void retentionRewardDays::showTimeTillNextCollection() {
    lastSavedTime = savedClaim() / 1000;
    timeForNextReward = 86'400;
    // In seconds. The pet is told whole hours, so 5,400 left is passed as 1.
    const std::int64_t remaining = lastSavedTime - tr::deviceUtcSeconds() + 86'400;
    if (remaining <= 0) {
        if (dogreactsToTalkS) dogreactsToTalkS->rewardRetentionSayYAY(1);
        tr::fire(animatorBtn.get(), "claim");
        invoke("showClaimHandHelp", kHandDelay, [this] { showClaimHandHelp(); });
    } else if (dogreactsToTalkS) {
        dogreactsToTalkS->rewardRetentionDays(static_cast<int>(remaining / 3600));
    }
    // Reopening must not leave two ticks running. The zero delay fills the text without waiting a
    // second.
    cancelInvoke("showTimeRepeated");
    invokeRepeating("showTimeRepeated", 0, 1, [this] { showTimeRepeated(); });
}

void retentionRewardDays::showTimeRepeated() {
    const std::int64_t t = lastSavedTime + timeForNextReward - tr::deviceUtcSeconds();
    showTimePass = t;
    DisplayTime(t);
    setReadyToClaim(t <= 0);
}

// 3,725 seconds shows as 01:02:05. At zero or below no part is positive, so the text turns into
// the smiley and the button turns ready.
void retentionRewardDays::DisplayTime(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 3600 % 60;
    const bool running = hours > 0 || minutes > 0 || secs > 0;
    setClaimBtn(!running);
    if (!timeLeftTxt) return;
    timeLeftTxt->setText(running
                             ? tr::twoDigits(hours) + ":" + tr::twoDigits(minutes) + ":" + tr::twoDigits(secs)
                             : "-- :) --");
}

// Called on enable and then on each tick. Without a hub or its texts the caption stays as it was,
// but the button's look is still updated.
void retentionRewardDays::setReadyToClaim(bool ready) {
    ReturnInfo* hub = ReturnInfo::Instance();
    const LanguageClassExtra* texts = hub ? hub->languageClassExtra.get() : nullptr;
    if (ready) {
        tr::fire(animatorBtn.get(), "claim");
        if (claimBtnText && texts) claimBtnText->setText(std::string(texts->claimTranslate(language())));
    } else if (claimBtnText && texts) {
        claimBtnText->setText(std::string(texts->returnTommorrow(language())));
    }
    setClaimBtn(ready);
}

// The button stays clickable: an early press makes the pet tell the hours left.
void retentionRewardDays::setClaimBtn(bool active) {
    tr::setButtonLook(claimBtn.get(), active, true);
}

void retentionRewardDays::setAnimHype() {
    tr::fire(makeChoiceAnimy.get(), "hype");
}

void retentionRewardDays::showClaimHandHelp() {
    tr::pointAt(claimBtn.get());
}

// Stops only the tick; a pending hype, hand or reopening call is left alone.
void retentionRewardDays::cancelRepeating() {
    cancelInvoke("showTimeRepeated");
}

void retentionRewardDays::onCloseRewardsWindow() {
    if (dogreactsToTalkS) dogreactsToTalkS->exclusiveSetWhineSystemNowReal();
    tr::hideHand();
    cancelRepeating();
    tr::fire(animy.get(), "out");
}

} // namespace paw
