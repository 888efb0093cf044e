/*
 * Gives the secrets panel's title and the label for the next pet from a table of two rows, the
 * first found by name alone and the second by name and number.
 */
#include "game/texts/families/progress/MemoryTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    // Two lines, the second between asterisks, in every language.
    {"doggoSecrets",
     {},
     {"Find... All...\n*SecretS*", "Finde alle\n*Geheimnisse*", "Trouvez tous\n*Les Secrets*",
      "Encuentra todos\n*Los Secretos*"}},
    {"showDayTranslate",
     {.line = 1},
     {"Your next pet:", "Dein nächstes Haustier:", "Ton prochain animal\u00A0:", "Tu próxima mascota:"}},
};

} // namespace

std::span<const TextRow> MemoryTextsExtra::textRows() {
    return rows;
}

std::string_view MemoryTextsExtra::doggoSecrets(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "doggoSecrets"));
}

// No fallback is handed over, so 0 or 2, which have no row, leave the text empty.
std::string_view MemoryTextsExtra::showDayTranslate(std::string_view izberijezikan, int dayYour) const {
    return lineIn(izberijezikan, linesOf(rows, "showDayTranslate"), {.line = dayYour});
}

} // namespace paw
