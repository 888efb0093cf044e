#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The titles of the pet's nineteen memories, which also name its days on the day intro, and the
// memories, diary and secrets labels that LanguageChangeClass holds.
class MemoryTextsChange {
public:
    static std::span<const TextRow> textRows();

    // Breed first and language last; a node outside 1 to 19, or another breed, gives the title of
    // true friendship in the caller's language.
    std::string_view memorytext(std::string_view breed, int lvl, std::string_view izberijezikan) const;
    std::string_view memoriestext(std::string_view izberijezikan) const;
    // Followed by a line break and the pet's name.
    std::string_view diaryOfName(std::string_view izberijezikan) const;
    // Followed by ": " and a number of secrets.
    std::string_view secretsunlocked(std::string_view Language) const;
};

} // namespace paw
