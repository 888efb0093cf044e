#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the vehicle adventure, the real walk and the Quibbo arena that LanguageClassExtra holds.
class VehicleWalkArenaTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Vehicle adventure. The intro movie's lines 1 to 9 (5 is empty) and the driving tutorial's
    // lines 0 to 7; ":)" for any other number.
    std::string_view movieSay(int number, std::string_view izberijezikan) const;
    std::string_view walkTutorialSay(int number, std::string_view izberijezikan) const;
    // Vehicles 1 to 5 by the same names in every language; any other number is the first vehicle.
    std::string_view VehicleNames(int number) const;
    std::string_view lockedTranslate(std::string_view izberijezikan) const;
    std::string_view walkEndLevel(std::string_view izberijezikan) const;
    std::string_view walkTryAgainNextTime(std::string_view izberijezikan) const;

    // Real walk
    std::string_view realWalkInfoMainText(std::string_view izberijezikan) const;
    std::string_view todaysWalked(std::string_view izberijezikan) const;
    std::string_view caloriesTranslate(std::string_view izberijezikan) const;
    std::string_view translateClickyPocketMode(std::string_view izberijezikan) const;
    std::string_view zaruHasGone(std::string_view izberijezikan) const;
    std::string_view youCompletedRoutine(std::string_view izberijezikan) const;

    // Arena game. A server state of MultiplayerLogic::serverUIset (1 to 4); any other gives the
    // found-server text.
    std::string_view serverUIhandlerStrings(std::string_view izberijezikan, int enumID) const;
    std::string_view connectionIsBack(std::string_view izberijezikan) const;
    std::string_view nameYourQuibbo(std::string_view izberijezikan) const;
    std::string_view setNameHere(std::string_view izberijezikan) const;
    std::string_view goalIsToGetBig(std::string_view izberijezikan) const;
    std::string_view getReady(std::string_view izberijezikan) const;
    // One draw from [0, 5) on the shared generator, made whatever the code: 1 to 3 give the second
    // to fourth word, 0 and 4 the first.
    std::string_view randomStartWord(std::string_view izberijezikan) const;
    std::string_view grewByPercentage(std::string_view izberijezikan) const;
    std::string_view newRanking(std::string_view izberijezikan) const;
};

} // namespace paw
