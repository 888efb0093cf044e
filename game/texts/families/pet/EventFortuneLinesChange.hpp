#pragma once

#include "game/texts/TextRow.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace paw {

// What the pet says for random events and their outcome, when the player comes back, at small
// moments of other features, and as the fortune teller that asks the VOID.
class EventFortuneLinesChange {
public:
    static std::span<const TextRow> textRows();

    // A number without a line of its own gives the line of 22, the failed event.
    std::string_view dogSayRandomEvents(std::int32_t eventA, std::string_view izberijezikan) const;
    std::string_view craneGameSayOnEnd(std::string_view izberijezikan) const;
    // An empty code counts as "USA"; a breed other than the two gets ":)".
    std::string_view dogsaywelcome(std::string_view izberijezikan, std::string_view breed) const;
    std::string_view ohHiYouAreBackA(std::string_view izberijezikan) const;
    std::string_view extraBonusDoneSay(std::string_view izberijezikan) const;
    std::string_view sayFirstFlowerHarvest(std::string_view izberijezikan) const;
    std::string_view starsay(std::string_view izberijezikan) const;
    std::string_view spinItDogSay(std::string_view izberijezikan) const;
    std::string_view parrotGameStart(std::string_view izberijezikan) const;
    std::string_view fortunetellingsay(std::string_view izberijezikan) const;
    std::string_view fortuneneedSnacks(std::string_view izberijezikan) const;
    // A new answer of the VOID.
    std::string_view odgovornaVprasanje(std::string_view izberijezikan) const;
    // The start of a repeated answer; the caller appends the saved answer right after its blank.
    std::string_view odgovornaVprasanjeAlreadyToldYou(std::string_view izberijezikan) const;
};

} // namespace paw
