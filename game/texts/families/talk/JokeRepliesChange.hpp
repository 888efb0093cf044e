#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The pet's answers to joke questions and easter eggs (the meaning of life, a flat earth, getting
// rich, a superhero, a good-boy compliment, a song title, a meme word) and its retorts to swearing
// and insults.
class JokeRepliesChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view meaningoflifedog(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view flatearth(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view getrichhow(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view ironmansay(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view goodboysay(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view songTitleSay(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view cursewords(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view notanidiot(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view memesayWordTo(std::string_view izberijezikan) const;
};

} // namespace paw
