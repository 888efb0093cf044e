#pragma once

#include <cstdint>

namespace paw {

// The lives that playing a level needs: one is lost with a lost level, and one comes back every
// kRefillSeconds of the clock until the cap. Times are seconds on the caller's clock.
class MatchLives {
public:
    static constexpr int kCap = 5;
    static constexpr int64_t kRefillSeconds = 30 * 60;

    // Saved values: the lives and when the refill of the next one started. Lives outside 0..cap
    // and a start in the future (a clock set back) are logged and made safe.
    MatchLives(int lives, int64_t refillFrom, int64_t now);

    // The lives with what the clock gave back by now.
    int count(int64_t now);
    // Takes one life; false when there is none.
    bool spend(int64_t now);
    // A reward: back to the cap at once.
    void refillToCap() { lives_ = kCap; }
    // Seconds until the next life comes back, 0 at the cap.
    int64_t secondsToNext(int64_t now);
    // For saving.
    int64_t refillFrom() const { return refillFrom_; }

private:
    void refill(int64_t now);

    int lives_;
    int64_t refillFrom_;
};

} // namespace paw
