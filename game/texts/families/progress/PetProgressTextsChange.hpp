#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The adoption of a new pet, the way to the next pet, the level-bar label, the locked memory and the
// daily-reward calendar, as LanguageChangeClass holds them.
class PetProgressTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view translatenamepet(std::string_view language) const;
    // The breed name follows after a blank.
    std::string_view yournewdogbravo(std::string_view language) const;
    std::string_view unlockedNewPet(std::string_view language) const;
    // The number comes first: 1 and 2 frame the levels still to go, 3 the hint, 4 the next pet's
    // condition; any other number gives "OK".
    std::string_view levelsaway(int action, std::string_view language) const;
    // What the pet feels at a level, after its name: a line for 1 to 19, one for 20 and one for
    // every other level.
    std::string_view infosettext(int lvl, std::string_view language) const;
    std::string_view memoriesreachlvl(std::string_view language) const;
    // Lines 1 to 13 of the calendar and the day card; any other number gives an empty text.
    std::string_view dailyRewards(std::string_view language, int number) const;
};

} // namespace paw
