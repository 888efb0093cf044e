#pragma once

#include "engine/objects/Component.hpp"

#include <functional>

namespace paw::shop {

// The count-up both coin counters share: one coin at a time, first after 1 s, all of it within
// 2.25 s. A reward during a count adds to where that count was going; nothing to count (0 or
// less) starts no repetition, since 2.25 / n is then no period, and `settle` shows the end.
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
        owner.invokeRepeating("countUp", delay, length / static_cast<float>(amount),
                              [&owner, &currentAmount, &endAmount, show] {
                                  if (currentAmount >= endAmount) {
                                      owner.cancelInvoke("countUp");
                                      return;
                                  }
                                  show(++currentAmount);
                              });
    }
};

} // namespace paw::shop
