/*
 * Gives the one success text, Successful :) or its German, French or Spanish form, for the
 * language code passed in, from a table with a single row.
 */
#include "game/texts/families/screens/CloudSocialTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"ithasbeendone", {}, {"Successful :)", "Erfolgreich :)", "C’est réussi :)", "Completado con éxito :)"}},
};

} // namespace

std::span<const TextRow> CloudSocialTextsChange::textRows() {
    return rows;
}

std::string_view CloudSocialTextsChange::ithasbeendone(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "ithasbeendone"));
}

} // namespace paw
