/*
 * Holds one text in four languages, ordered English, German, French, Spanish; youGotThisMuchCoins
 * picks the wording for the language passed in, and textRows hands out the table itself.
 */
#include "game/texts/families/WindowTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"youGotThisMuchCoins",
     {},
     {"You won this much coins :)", "Du hast so viele Münzen :)", "Vous avez autant de pièces :)",
      "Tienes tantas monedas :)"}},
};

} // namespace

std::span<const TextRow> WindowTextsChange::textRows() {
    return rows;
}

std::string_view WindowTextsChange::youGotThisMuchCoins(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youGotThisMuchCoins"));
}

} // namespace paw
