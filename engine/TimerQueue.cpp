/*
 * Keeps timed calls for components and makes the due ones in run, by due time and then by order of
 * scheduling. Callbacks may schedule and cancel while run goes through its list: cancelling just
 * marks a timer then, and run removes the marked ones at its end.
 */
#include "engine/TimerQueue.hpp"

#include "engine/Time.hpp"

#include <algorithm>

namespace paw::engine {

void TimerQueue::schedule(const Component* owner, std::string name, double delay, double period,
                          std::function<void()> fn) {
    // A timer held by pointer stays where it is when a callback schedules another and the vector
    // grows. The frame number keeps even a zero delay from firing in the frame that scheduled it.
    timers_.push_back(std::make_unique<Timer>(Timer{owner, std::move(name), Time::timeAsDouble() + std::max(0.0, delay),
                                                    period, std::move(fn), nextOrder_++, Time::frameCount()}));
}

void TimerQueue::cancel(const Component* owner, std::string_view name) {
    for (auto& t : timers_)
        if (t->owner == owner && t->name == name) t->cancelled = true;
    // During run the `due` list points at these timers, so erasing one here would leave it
    // dangling.
    if (!running_) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

void TimerQueue::cancelAll(const Component* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) t->cancelled = true;
    if (!running_) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

bool TimerQueue::pending(const Component* owner, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->cancelled && t->owner == owner && t->name == name; });
}

bool TimerQueue::pending(const Component* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->cancelled && t->owner == owner; });
}

void TimerQueue::run() {
    const double now = Time::timeAsDouble();
    const int64_t frame = Time::frameCount();
    std::vector<Timer*> due;
    for (auto& t : timers_)
        if (!t->cancelled && t->due <= now && t->frameScheduled < frame) due.push_back(t.get());
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    running_ = true;
    for (Timer* t : due) {
        if (t->cancelled) continue; // an earlier timer of this pass cancelled it
        // A negative period means once. It is marked before the call, so pending() is already
        // false for it inside its own callback.
        if (t->period < 0) t->cancelled = true;
        // Afterwards a timer due at 1.0 with period 0.5, run at 2.2, is due at 2.2 and not 1.5;
        // one with period 0 fires once each later pass.
        t->fn();
        // A repeating timer fires at most once a pass; a long frame does not make it catch up.
        if (!t->cancelled) t->due = std::max(t->due + std::max(t->period, 0.0), now);
    }
    running_ = false;
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

} // namespace paw::engine
