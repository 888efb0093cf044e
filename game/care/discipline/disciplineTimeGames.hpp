#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class SwitchHousesLogic;
class timedTaskLogic;

// The pet's two daily routines: from the set time a 45-minute window in which the pet asks to go
// out; a routine neither done nor taken up in time is missed and the pet has an accident.
class disciplineTimeGames : public engine::Component {
public:
    static constexpr int morning = 1, evening = 3;
    static constexpr std::string_view poopGameKey = "poopGame"; // save file

    // ---- set in the scene ----
    engine::Prefab featureTryIt;
    engine::Ref<engine::GameObject> CanvasCoins, Schedule_NOFF;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<timedTaskLogic> timedTaskLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<engine::GameObject> windowTimeGames, timerBtnShow, timerBtnSfx;
    engine::Ref<engine::Animator> timerBtnShowAnimator;
    engine::Ref<engine::Text> timerText;

    // ---- state ----
    float timeRangeMinutes = 45, timeRangeMinutesB = 45;
    int timeFrameMiniGame = 0;
    int timeLeft = 0;
    bool isRunning = false;
    bool hasMissedDisciplineTask = false;
    int tutDONE = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onApplicationPause(bool paused) override;

    bool isInTimeRange();
    bool shouldStartDisciplineGame();
    void setForDisciplineChoice();
    void checkIfDisciplineTimeInRange();
    void checkIfAlreadyStarted();
    void checkIfDisciplineTimeInRangeOnStart() { checkIfAlreadyStarted(); }
    void onCancelTaskDoThis();
    void onMissedDisciplineTaskOnStart();
    void delayedPooLooGameOnCancelTask();
    void setDisciplineDoneForToday(int morningEvening);
    bool hasMissedDiscBool() const { return hasMissedDisciplineTask; }
    void setTimerClockAndCheckIfStopTimeGame();
    void delayedOnPauseDo();

private:
    void onMissedDisciplineTask();
    void stopCountdown();
    bool openWindow(int routine, int walkFrom, int walkTo);
};

} // namespace paw
