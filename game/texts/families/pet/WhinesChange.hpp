#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// What the whine system makes the pet ask for: an open need or activity, praise when all is done,
// Zaru's show once the day's lists are done, and the wish for one of the day's bonus activities.
class WhinesChange {
public:
    static std::span<const TextRow> textRows();

    // `whatswrong` is a need key: "food", "water", "energy", "play", "bored", "flee", "tick", "teeth",
    // "dirty" or "ok".
    std::string_view dogsayingwhatswrong(std::string_view Language, std::string_view whatswrong,
                                         std::string_view breed) const;
    std::string_view sayLetsVisitOurFriends(std::string_view izberijezikan) const;
    // `Position` is the bonus activity id, 1 to 18; any other id gives the two-snacks wish.
    std::string_view dailyBonusTexts(std::string_view izberijezikan, int Position,
                                     std::string_view breed) const;
};

} // namespace paw
