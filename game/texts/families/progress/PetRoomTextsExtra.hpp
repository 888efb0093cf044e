#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Room titles of the home, the pet's outdoor lines, and the texts of the breed choice, the second
// breed's download and the new pets to come, as LanguageClassExtra holds them.
class PetRoomTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Room ids 1 to 7; any other id gives the living room.
    std::string_view housePosition(std::string_view language, int stat) const;
    // 1 no friends yet, 2 friends, 3 a prank, 4 a gift; any other id gives an empty text.
    std::string_view outdoorsSay(std::string_view language, int ID) const;
    // "all" or "cassy"; any other key gives "default".
    std::string_view extraPetInfo(std::string_view language, std::string_view breed) const;
    std::string_view comingSoonSay(std::string_view language) const;
    std::string_view alreadydownloading(std::string_view language) const;
    std::string_view downloadingpetsayowly(std::string_view language) const;
    std::string_view donwloadprogresstext(std::string_view language) const;
    std::string_view workinghardfornewdogs(std::string_view language) const;
};

} // namespace paw
