#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The reward texts that LanguageChangeClass holds: the bonus floating text, the day and level
// labels that the reward windows join with numbers, and the anniversary gift.
class RewardTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view Bravo(std::string_view izberijezikan) const;
    // Keys "dayA" and "dayB" (the words around a day number), "newlvl" (the word before a level
    // number) and "newmemory"; another key gives the empty text.
    std::string_view achivements(std::string_view what, std::string_view izberijezikan) const;
    // Follows "#", the gift number and a blank.
    std::string_view anniversary(std::string_view izberijezikan) const;
};

} // namespace paw
