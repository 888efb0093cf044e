/*
 * Looks up the caption for a win in a table of one row and four languages. The amount won isn't
 * part of the text, so it has to come from elsewhere.
 */
#include "game/texts/families/screens/WindowTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"youGotThisMuchCoins",
     {},
     {"You won this much coins :)", "So viele Münzen hast du gewonnen :)", "Tu as gagné toutes ces pièces :)",
      "Ganaste todas estas monedas :)"}},
};

} // namespace

std::span<const TextRow> WindowTextsChange::textRows() {
    return rows;
}

std::string_view WindowTextsChange::youGotThisMuchCoins(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youGotThisMuchCoins"));
}

} // namespace paw
