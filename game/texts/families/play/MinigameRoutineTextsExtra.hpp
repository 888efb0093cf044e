#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw {

// Texts of the match game's prizes and secret phrases, the cup game's keep-or-lose choice, the
// crane's fuel round, the toilet and timed routines and the energy check that LanguageClassExtra
// holds.
class MinigameRoutineTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Match game: 1 the prizes' intro; every other number gives the treasure line.
    std::string_view matchGameIntro(std::string_view izberijezikan, int number) const;
    std::string_view youHaveUnlockedItem(std::string_view izberijezikan) const;
    std::string_view youHaveUnlockedItemDescr1(std::string_view izberijezikan) const;
    std::string_view alreadyClaimedTheGift(std::string_view izberijezikan) const;
    std::string_view endMoreComingMatchy(std::string_view izberijezikan) const;

    // Secret phrases
    std::string_view sayORwrite(std::string_view izberijezikan) const;
    // The phrase of secret node 1 to 24, as the talking pet listens for it; any other node gives a
    // notice to contact the support.
    std::string_view secretSetTextHint(std::string_view izberijezikan, int node) const;

    // Cup game and crane: 1 keeps the items, every other number loses them.
    std::string_view translateKeepLoose(std::string_view izberijezikan, int keepLoose) const;
    std::string_view outOfFuel(std::string_view izberijezikan) const;
    std::string_view bravoFuel(std::string_view izberijezikan) const;

    // Routines and the energy check
    std::string_view toiletStatus(std::string_view izberijezikan) const;
    std::string_view toiletMainText(std::string_view izberijezikan) const;
    // 1 the ad question, 2 the morning and 3 the evening task; the empty text for any other number.
    std::string_view toiletWatchAdd(std::string_view izberijezikan, int position) const;
    std::string_view toiletWaitSomeTime(std::string_view izberijezikan) const;
    std::string_view toiletComeBackAfterTime(std::string_view izberijezikan) const;
    std::string_view toiletMainTextNoMore(std::string_view izberijezikan) const;
    std::string_view toiletMainTextNoMoreBadJob(std::string_view izberijezikan) const;
    // The language's words with the minutes in plain decimal in the middle; the empty text for
    // another code.
    std::string descriptionTask(std::string_view izberijezikan, int minuteSet) const;
    std::string_view noEnergyDoggo(std::string_view izberijezikan) const;
};

} // namespace paw
