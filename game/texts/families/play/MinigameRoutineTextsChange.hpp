#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the match game's level rewards and pet facts and of the cup game that
// LanguageChangeClass holds.
class MinigameRoutineTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view levelCompletedReward(std::string_view izberijezikan) const;
    std::string_view coinsTranslate(std::string_view izberijezikan) const;
    std::string_view factnaslovtran(std::string_view izberijezikan) const;
    // The breed's name with a leading blank, the same in every language; any breed but "shibainu"
    // is the Border Collie.
    std::string_view translatedognames(std::string_view breedchoicestring,
                                       std::string_view izberijezikan) const;
    // Facts 1 to 19 of each breed; any other number or breed gives the default fact.
    std::string_view factsshow(std::string_view izberijezikan, std::string_view breedchoicestring,
                               int n) const;

    // The pet's comments in the cup game; those with variants draw one of them on the shared
    // generator.
    std::string_view cupgamesayexciting(std::string_view izberijezikan) const;
    std::string_view cupgamesaynext(std::string_view izberijezikan) const;
    std::string_view cupgamesaywhichone(std::string_view izberijezikan) const;
    std::string_view cupgamesaywin(std::string_view izberijezikan) const;
    std::string_view cupgamesayloose(std::string_view izberijezikan) const;
    std::string_view cupgamerestart(std::string_view izberijezikan) const;
    std::string_view cupgameThisMuchCoins(std::string_view izberijezikan) const;
    std::string_view doYouWantToDoubleCoinsCupGame(std::string_view izberijezikan) const;
};

} // namespace paw
