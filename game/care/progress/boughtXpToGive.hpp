#pragma once

namespace paw {

// The once-a-day gate of a bought XP grant, per day of the year and breed.
class boughtXpToGive {
public:
    static bool shouldGiveXp();
};

} // namespace paw
