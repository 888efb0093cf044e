#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Labels of the stats and character-stats windows, the diploma, the shelter fine and the energy-bar
// offer, as LanguageClassExtra holds them.
class PetProgressTextsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view buttoninfo(std::string_view language) const;
    std::string_view xplevelto(std::string_view language) const;
    std::string_view currentxppoints(std::string_view language) const;
    std::string_view scoretxt(std::string_view language) const;
    std::string_view rankTranslate(std::string_view language) const;
    // The diploma's parts: 1 after the name, 2 before the name, 3 after it, worded by the level.
    // Any other pos gives an empty text.
    std::string_view diplomaText(std::string_view language, int pos, int level) const;
    std::string_view disciplineTranslate(std::string_view language) const;
    std::string_view shelterInfo(std::string_view language) const;
    std::string_view shelterInfoPayOrThis(std::string_view language) const;
    std::string_view watchAnAdd(std::string_view language) const;
};

} // namespace paw
