#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Animator;
class Button;
class GameObject;
} // namespace paw::engine

namespace paw {

class ActivitesAway;
class ProgressBar;

// The daily checklist: its pen strikes the done lines one after another, and the day's prize
// (a trophy that grants XP) can be collected once per local date when all six activities are done.
class ClipBoardLogic : public engine::Component {
public:
    static constexpr int lineCount = 10;
    static constexpr int finished = 11;
    static constexpr float showDelay = 0.5f;
    static constexpr float trophyDelay = 1.5f;

    // Set in the scene: the need lines in checklist order, then the four bonus lines.
    engine::Ref<engine::GameObject> line1, line2, line3, line4, line5, line6;
    engine::Ref<engine::GameObject> bonusLine1, bonusLine2, bonusLine3, bonusLine4;
    engine::Ref<engine::GameObject> bonusCover;
    engine::Ref<engine::Animator> penAnim;
    engine::Ref<engine::GameObject> dailyShow, dailyPrizeGet, Title, CanvasEnable;
    engine::Ref<engine::Button> closeBtn, Activitesbutton;
    engine::Ref<ProgressBar> progressBarS;
    engine::Ref<ActivitesAway> activitesAwayS;

    bool ch1 = false, ch2 = false, ch3 = false, ch4 = false, ch5 = false, ch6 = false;
    bool ch1bonus = false, ch2bonus = false, ch3bonus = false, ch4bonus = false;
    int countit = 1;
    bool canCollectRewardDaily = true;
    std::string breed, currentDay;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    void clipBoardIn();
    void setBooleansA();
    void CheckInLine();
    void countPlusPlus() { ++countit; }
    void activateLine(int number);
    void delayedShow();
    void onTrophyClick();
    void giveRewardDailyDoneCallFromStats();
    void resetCanCollectRewardDaily();
    bool canCollectRewardDailyGet() const { return canCollectRewardDaily; }
    void testSetNoReward() { canCollectRewardDaily = false; }
    void setBoolForTutorial(bool set);
    void closeBackTutorial();

private:
    std::array<engine::GameObject*, lineCount> lines() const;
    std::array<bool, lineCount> flags() const;
    bool prizeCollectedToday();
};

} // namespace paw
