#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The pet's answers when the player asks about it: its name, who it is, how it is, its favourite
// food, drink, song and colour, the time and what something costs.
class PetQuestionRepliesChange {
public:
    static std::span<const TextRow> textRows();

    // Only the start of the answer: the caller appends the pet's name right behind its last blank.
    std::string_view mynameis(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view whoareyoudogsay(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view howareyou(std::string_view Language, std::string_view breedchoice) const;
    std::string_view favoritefood(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view favoritedrink(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view favoritesong(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view collorsay(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view timeisitsaydoggy(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view howmuchis(std::string_view izberijezikan, std::string_view breedchoice) const;
};

} // namespace paw
