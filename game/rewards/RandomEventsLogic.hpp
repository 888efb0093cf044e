#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The home's random events.
class RandomEventsLogic : public engine::Component {
public:
    // True while a random event of the home runs.
    // TODO(rewards): not built yet
    bool randomEventRunning = false;

    // TODO(rewards): not built yet
    void onNewDaySetRandomEvents() {}
    // The running event gives way to the room colour offer.
    // TODO(rewards): not built yet
    void resetOnCollorBtn() { randomEventRunning = false; }
    // TODO(rewards): not built yet
    void setHasPickedAtLeastOneFlower() {}
    // TODO(rewards): not built yet
    void randomEventsStartLogic() {}
    // TODO(rewards): not built yet
    bool showerEventRunning = false;
    // TODO(rewards): not built yet
    bool isRandomEventShowerRunning() const { return showerEventRunning; }
    // The prize or reward window last asked for: its reward id, 0 before any.
    // TODO(rewards): not built yet
    int rewardAsked = 0;
    // The last event result reported: its id, difficulty and whether it was won; id 0 before any.
    struct EventResult {
        int id = 0, difficulty = 0;
        bool won = false;
    };
    // TODO(rewards): not built yet
    EventResult lastEventResult;
    // TODO(rewards): not built yet
    void onRandomEventWinFail(int id, int difficulty, bool won) { lastEventResult = {id, difficulty, won}; }
    // TODO(rewards): not built yet
    void showRewardCraneGame(int rewardID, int /*rewardQuantityPass*/) { rewardAsked = rewardID; }
    // TODO(rewards): not built yet
    void showRewardGlobalDelayA(int rewardID, int /*rewardQuantityPass*/) { rewardAsked = rewardID; }

    // The sheep-counting game of a sleep.
    // TODO(rewards): not built yet
    void countSheepsONfromSleep() {}
    // TODO(rewards): not built yet
    void onSheepGameSleepOFFlightsOFF() {}

    // The home's fun indicator, which carries showHaveFun.
    engine::Ref<engine::GameObject> showHaveFun_NOFF;
    // TODO(rewards): not built yet
    void startFunUpOnTouch(int toyID);
    // TODO(rewards): not built yet
    void startFunUpOnTouchPettting();
    // TODO(rewards): not built yet
    void stopFunUpOnTouchPettting();
};

} // namespace paw
