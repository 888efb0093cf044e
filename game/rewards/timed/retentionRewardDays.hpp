/*
 * Holds the scene references and count-down state of the streak window. onOpenRewardsWindow is the
 * entry: it sets lastSavedTime and timeForNextReward, from which a one-second tick derives
 * showTimePass, the text and the button's state, until the window closes or the component is
 * disabled.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class EventInfoLogic;
class MainButtonsLogic;

// The seven-day login streak behind its home button: one claim per 24 hours of server time,
// days 1 to 6 coins and day 7 a toy; a missed day starts again at day 1.
class retentionRewardDays : public engine::Component {
public:
    // Retries before the window gives up on the server time; at half a second each they span about
    // two seconds.
    static constexpr int maxCatchingAttempts = 4;
    static constexpr float reopenDelay = 0.5f;

    int countCatchingTime = 0;
    engine::Ref<engine::Animator> makeChoiceAnimy;
    engine::Ref<engine::Text> activeDayBtnTxt;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogReactsToTalk> dogreactsToTalkS;
    engine::Ref<EventInfoLogic> eventInfoLogicS;
    engine::Ref<engine::GameObject> retentionWindow_NOFF;
    engine::Ref<engine::Animator> animatorBtn;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::Text> timeLeftTxt, claimBtnText;
    engine::Ref<engine::GameObject> day1, day2, day3, day4, day5, day6, day7;
    engine::Ref<engine::GameObject> claimBtn;
    // Seconds left at the last tick; zero or below means claimable.
    std::int64_t showTimePass = 0;
    std::int64_t timeForNextReward = 86'400;
    // The saved claim time in seconds, although the stored key holds milliseconds.
    std::int64_t lastSavedTime = 0;
    std::int64_t testTimeLocalUnix = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void onOpenRewardsWindow();
    void onClaimBtnClick();
    void onCloseRewardsWindow();
    // Not a plain query: it writes the stored day when no claim was ever saved or a day was
    // missed.
    int activeDayInArow();
    void setDays();
    static void activateDay(engine::GameObject* tile, bool on);
    void showTimeTillNextCollection();
    void showTimeRepeated();
    // Also sets the button's look, not just the text.
    void DisplayTime(std::int64_t seconds);
    void setReadyToClaim(bool ready);
    void setClaimBtn(bool active);
    void defaultShowNoTimeOrNoInternet();
    void restartCachingTime();
    void setAnimHype();
    void showClaimHandHelp();
    void cancelRepeating();
    static std::int64_t getUnixTime();
    static int getDayOfTheYear();
    void incrementUnixTimeOneDay() { testTimeLocalUnix += 86'400'000; }

private:
    std::string language() const;
    std::int64_t secondsLeft() const;
};

} // namespace paw
