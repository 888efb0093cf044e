/*
 * Holds one process-wide clock in static members, which World advances and resets as a friend;
 * other code reads it and may set the time scale.
 */
#pragma once

#include <cstdint>

namespace paw::engine {

// Engine clock of the running world. Game time is scaled by timeScale; unscaled time is not.
class Time {
public:
    // The sum is kept in double and narrowed on reading, so small frame steps still add up late in
    // a long run.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    // A negative scale freezes game time instead of reversing it.
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static int64_t frameCount() { return frameCount_; }

private:
    friend class World;
    static void reset();

    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
};

} // namespace paw::engine
