#pragma once

#include <cmath>

namespace paw {

// How many steps of a count-up are due at `now` when the first is due at `start` and the next ones
// every `period`. The repeating timer that drives a count fires at most once a frame, so a count
// whose period is shorter than a frame takes all the steps due at each call.
inline int countUpSteps(double start, double period, double now) {
    if (now < start) return 0;
    return static_cast<int>(std::floor((now - start) / period)) + 1;
}

} // namespace paw
