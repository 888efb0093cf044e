#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Zaru's lines and the tutorial's words that LanguageChangeClass holds: the skip window's buttons,
// the first-run welcome, the breed carousel, the adventure lobby and the daily owl's error.
class GuideTextsChange {
public:
    static std::span<const TextRow> textRows();

    // The word for yes at 0 and the word for no at any other number.
    std::string_view yesNo(std::string_view izberijezikan, int yesNo) const;
    std::string_view welcomefirstrun(std::string_view izberijezikan) const;
    // One of five lines, drawn anew on every call.
    std::string_view owlyocalasaychoosebreedMoreTo(std::string_view izberijezikan) const;
    std::string_view walkLobbyZaru(std::string_view izberijezikan, int cifra) const;
    std::string_view walkLobbyZaruVehicle(std::string_view izberijezikan, int cifra) const;
    std::string_view somethingFishy(std::string_view izberijezikan) const;
};

} // namespace paw
