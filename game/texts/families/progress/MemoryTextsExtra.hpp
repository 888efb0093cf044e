#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The secrets panel's title and the day panel's next-pet label, as LanguageClassExtra holds them.
class MemoryTextsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view doggoSecrets(std::string_view izberjezikan) const;
    // The empty text for any number but 1.
    std::string_view showDayTranslate(std::string_view izberijezikan, int dayYour) const;
};

} // namespace paw
