#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The words the pet's talk looks for in a sentence itself (the time question, a song title, a meme
// word, the starts of spelling and repeating) and the pet's love and greeting replies.
class GreetingRepliesChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view timetrasnlation(std::string_view izberijezikan) const;
    // English for every code but "GERMAN", "FRANCE" and "MEXICO".
    std::string_view timetrasnlation2(std::string_view izberijezikan) const;
    std::string_view timetrasnlation3(std::string_view izberijezikan) const;
    // One title whatever the code.
    std::string_view songTitleWord(std::string_view izberijezikan) const;
    std::string_view memesayReaction(std::string_view izberijezikan) const;
    std::string_view spell(std::string_view izberijezikan) const;
    std::string_view repeatafterme(std::string_view izberijezikan) const;

    std::string_view loveyoutoo(std::string_view Language, std::string_view breedchoice) const;
    std::string_view dogloveu(std::string_view Language, std::string_view breedchoice) const;
    std::string_view nikasay(std::string_view Language) const;
    std::string_view hellohi(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view whatislove(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view goodnight(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view gvoiceunderstand(std::string_view Language) const;
};

} // namespace paw
