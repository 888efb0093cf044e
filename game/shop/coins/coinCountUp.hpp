#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Time.hpp"
#include "game/core/effects/countUpSteps.hpp"

#include <algorithm>
#include <functional>

namespace paw::shop {

// The count-up both coin counters share: one coin a step, the first after 1 s, all of it within
// 2.25 s, however many coins (a frame takes every step due in it). A reward during a count adds
// to where that count was going; nothing to count (0 or less) starts no repetition, since
// 2.25 / n is then no period, and `settle` shows the end.
struct coinCountUp {
    static constexpr float delay = 1;
    static constexpr float length = 2.25f;

    static void start(engine::Component& owner, int& currentAmount, int& endAmount, int amount,
                      const std::function<void(int)>& show, const std::function<void()>& settle) {
        endAmount = (owner.isInvoking("countUp") ? endAmount : currentAmount) + amount;
        if (amount <= 0) {
            settle();
            return;
        }
        const double first = engine::Time::timeAsDouble() + delay;
        const double period = length / static_cast<double>(amount);
        owner.invokeRepeating("countUp", delay, static_cast<float>(period),
                              [&owner, &currentAmount, &endAmount, show, first, period, stepped = 0]() mutable {
                                  if (currentAmount >= endAmount) {
                                      owner.cancelInvoke("countUp");
                                      return;
                                  }
                                  const int due = countUpSteps(first, period, engine::Time::timeAsDouble());
                                  const int steps = std::max(due - stepped, 1);
                                  stepped += steps;
                                  currentAmount = std::min(currentAmount + steps, endAmount);
                                  show(currentAmount);
                              });
    }
};

} // namespace paw::shop
