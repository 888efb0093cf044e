#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The lines of the daily activities checklist and its button, which LanguageChangeClass holds.
class DailyChecklistChange {
public:
    static std::span<const TextRow> textRows();

    // The key comes first; a key outside the set gives ":)".
    std::string_view dailyAlanguageset(std::string_view title, std::string_view izberijezikan) const;
    // Bonus positions 1 to 15 and 18; any other gives "No puzzle for us? :(".
    std::string_view dailyBonusListSet(std::string_view izberijezikan, int Position) const;
};

} // namespace paw
