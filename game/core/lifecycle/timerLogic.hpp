#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>

namespace paw {

class DogReactsToTalk;
class showTimeLeft;
class statsLogic;
class TimerLogicCheckAndSet;
class timerLogicTimeListener;

// The home's need-decay clock (one step every 360 s of home time) and the flowers' countdown.
class timerLogic : public engine::Component {
public:
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<showTimeLeft> showTimeLeftS;
    engine::Ref<timerLogicTimeListener> timerListenerTime;
    engine::Ref<TimerLogicCheckAndSet> timerLogicCheckAndSet;
    engine::Ref<engine::GameObject> needInternetInfo;
    float countTimer = 0;
    float countCallLimit = 360;
    std::int64_t lastSavedTime = 0;
    std::int64_t timeForNextReward = 0;
    std::int64_t showTimePass = 0;
    // Moments and waits compared with the server time; 0 means not set.
    int flowerLastSaved = 0;
    int flowerElapsedNeeded = 0;
    int sleepLastSaved = 0;
    int sleepElapsedNeeded = 0;

    void start() override;
    void update() override;

    // The first listener to see the server time takes it.
    static bool takeServerTime();

    bool canCollectCoins(int flowerID);
    void updateStats();
    void showTimeTillNextFlowerCollection();
    void saveServerTime();
    void onServerTimeGotSaveTime();
    void onServerTimeUpdated();
    void showTimeRepeated();
    void cancelRepeating();
    // "hh:mm:ss", or ":(" when nothing is left.
    std::string DisplayTime(std::int64_t timeToDisplay);

private:
    void confirmWithServer();
};

} // namespace paw
