#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw::keys {
inline constexpr std::string_view ScreenRatio = "ScreenRatio";     // preference float: width / height
inline constexpr std::string_view pauseUnixTime = "pauseUnixTime"; // save file: UTC seconds, long
inline constexpr std::string_view dayOnExit = "dayOnExit";         // preference: local day of the year
inline constexpr std::string_view hackiOS = "hackiOS";             // preference
inline constexpr std::string_view opened = "opened";               // preference: count of closed runs
inline constexpr std::string_view fortuneQ = "fortuneQ";           // save file: fortune-teller counter
} // namespace paw::keys

namespace paw {

// The persistent lifecycle singleton: values shared between scenes and the pause and quit
// bookkeeping.
class SingletonClassLifecycle : public engine::Component {
public:
    enum class timeToCountDisc { time = 45 };

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        SingletonClassLifecycle* instance = nullptr;
        float getOrientationRatio = 0;
        int timeToCountDiscInt = static_cast<int>(timeToCountDisc::time);
        int disciplineTimeTo = 1;
        int timedTaskRunning = 0;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    // The screen's width over its height as the tablet scaling measured it; 0 until measured.
    static inline engine::StateField<&PerGame::getOrientationRatio> getOrientationRatio;
    // Discipline routine: countdown minutes, minutes asked, running task (0 none).
    static inline engine::StateField<&PerGame::timeToCountDiscInt> timeToCountDiscInt;
    static inline engine::StateField<&PerGame::disciplineTimeTo> disciplineTimeTo;
    static inline engine::StateField<&PerGame::timedTaskRunning> timedTaskRunning;

    bool haveNewMemory = false;
    int newMemoryLevelOpen = 0;
    engine::GameObject* thisOne = nullptr;
    bool quitting = false;

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    void resetDiscTimeOnNewDay();
    void saveNewMemoryLevel(int setInt);
    int getNewMemoryLevel() const { return newMemoryLevelOpen; }
    bool haveNewMemoryGet();
};

} // namespace paw
