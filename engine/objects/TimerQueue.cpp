#include "engine/objects/TimerQueue.hpp"

#include "engine/objects/ActionScope.hpp"
#include "engine/objects/Time.hpp"

#include <algorithm>

namespace paw::engine {

void TimerQueue::schedule(const Component* owner, std::string name, double delay, double period,
                          std::function<void()> fn) {
    timers_.push_back(
        std::make_unique<Timer>(Timer{owner, std::move(name), Time::timeAsDouble() + std::max(0.0, delay),
                                      period, std::move(fn), nextOrder_++, Time::frameCount()}));
    byOwner_[owner].push_back(timers_.back().get());
}

void TimerQueue::kill(Timer& t) {
    if (t.cancelled) return;
    t.cancelled = true;
    ++dead_;
}

void TimerQueue::cancel(const Component* owner, std::string_view name) {
    if (auto it = byOwner_.find(owner); it != byOwner_.end())
        for (Timer* t : it->second)
            if (t->name == name) kill(*t);
    compactIfWorthIt();
}

void TimerQueue::cancelAll(const Component* owner) {
    if (auto it = byOwner_.find(owner); it != byOwner_.end())
        for (Timer* t : it->second)
            kill(*t);
    compactIfWorthIt();
}

bool TimerQueue::pending(const Component* owner, std::string_view name) const {
    auto it = byOwner_.find(owner);
    return it != byOwner_.end() && std::any_of(it->second.begin(), it->second.end(), [&](const Timer* t) {
               return !t->cancelled && t->name == name;
           });
}

bool TimerQueue::pending(const Component* owner) const {
    auto it = byOwner_.find(owner);
    return it != byOwner_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const Timer* t) { return !t->cancelled; });
}

// Dead timers wait until they are at least half the queue, so cancelling the timers of many
// components one after another (a scene unload) costs each no more than its own timers.
void TimerQueue::compactIfWorthIt() {
    if (!running_ && dead_ > 0 && 2 * dead_ >= timers_.size()) compact();
}

void TimerQueue::compact() {
    for (const auto& t : timers_) {
        if (!t->cancelled) continue;
        auto it = byOwner_.find(t->owner);
        std::erase(it->second, t.get());
        if (it->second.empty()) byOwner_.erase(it);
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
    dead_ = 0;
}

void TimerQueue::run() {
    const double now = Time::timeAsDouble();
    const int64_t frame = Time::frameCount();
    due_.clear();
    for (auto& t : timers_)
        if (!t->cancelled && t->due <= now && t->frameScheduled < frame) due_.push_back(t.get());
    std::sort(due_.begin(), due_.end(), [](const Timer* a, const Timer* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    running_ = true;
    // Timers scheduled by a call go to the end of the queue; due_ holds only this pass's.
    for (size_t i = 0; i < due_.size(); ++i) {
        Timer* t = due_[i];
        if (t->cancelled) continue; // an earlier timer of this pass cancelled it
        if (t->period < 0) kill(*t);
        {
            ActionScope action;
            t->fn();
        }
        // A repeating timer fires at most once a pass; a long frame does not make it catch up.
        if (!t->cancelled) t->due = std::max(t->due + std::max(t->period, 0.0), now);
    }
    running_ = false;
    if (dead_ > 0) compact();
}

} // namespace paw::engine
