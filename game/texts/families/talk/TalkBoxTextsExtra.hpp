#pragma once

#include "game/texts/TextRow.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace paw {

// The talk box: the words the talk matcher looks for besides the vocabulary, the jokes, the pet's
// talk-box lines, the hint box and the how-to-talk window. The matcher's words are lower case and
// carry no blanks around them, since it looks for each followed by one blank.
class TalkBoxTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // "who are you" whatever the code.
    std::string_view whoareyou(std::string_view izberijezikan) const;
    // The two words that make the same question together; English for any code but the other three.
    std::string_view whoareyou1(std::string_view izberijezikan) const;
    std::string_view whoareyou2(std::string_view izberijezikan) const;
    std::string_view tellmeajoke(std::string_view izberijezikan) const;
    // Question, a line break, then the answer.
    std::string_view barkjoke(std::string_view izberijezikan) const;
    std::string_view wooferjoke(std::string_view izberijezikan) const;
    std::string_view bulljoke(std::string_view izberijezikan) const;
    std::string_view watchjoke(std::string_view izberijezikan) const;
    std::string_view hotdogjoke(std::string_view izberijezikan) const;
    // Question and answer on one line.
    std::string_view catjoke(std::string_view izberijezikan) const;
    std::string_view iLikeYourVoiceMaster(std::string_view izberijezikan) const;
    std::string_view yesicanreadtoo(std::string_view izberijezikan) const;
    // The owl's line at the talk button, not the pet's.
    std::string_view tutorialSpeak(std::string_view izberijezikan) const;
    std::string_view trySayingHint(std::string_view izberijezikan) const;
    // count 1 to 3: a sentence the pet reacts to in that language; another count gives the empty text.
    std::string_view trySayingHintWORD(std::string_view izberijezikan, std::int32_t count) const;
    std::string_view titleHowTalk(std::string_view izberijezikan) const;
    std::string_view talkToYourPet(std::string_view izberijezikan) const;
};

} // namespace paw
