#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// What the pet says around snacks, the bone, the cat toy and home toys, a new outfit, and the
// prompts it voices for the crane game and the makers' social page. A breed other than the two,
// or a number outside a getter's set, gets ":)".
class TreatToyLinesChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view lovesnackneed(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view snacksthankyou(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view pleasegiveasnack(std::string_view izberijezikan, std::string_view breedchoice) const;
    // bought: the pet has its bone; otherwise it asks for one.
    std::string_view bonebonus(std::string_view Language, bool bought) const;
    std::string_view dogsaycattoyBuyPlease(std::string_view izberijezikan) const;
    // number: the line 1 to 4 of the cat-toy scene; line 2 is the same for both breeds.
    std::string_view cattoysay(std::string_view izberijezikan, std::string_view breedchoicestring,
                               int number) const;
    std::string_view dogSayToyFunHaveA(std::string_view izberijezikan, std::string_view breed) const;
    std::string_view dogSayOnMakeOver(std::string_view izberijezikan) const;
    std::string_view craneGamePleaseLetsPlay(std::string_view izberijezikan) const;
    std::string_view facebookSay(std::string_view izberijezikan) const;
};

} // namespace paw
