/*
 * Turns a language code and a selector into one text of a table. The position languageIndex finds
 * for the code is the position of the text in the row, and a code or line that is not found ends
 * in the caller's fallback.
 */
#include "game/texts/TextLookup.hpp"

#include "engine/math/Random.hpp"
#include "game/texts/LanguageCodes.hpp"

#include <algorithm>

namespace paw {

std::optional<std::size_t> languageIndex(std::string_view code) {
    const auto found = std::find(languages::all.begin(), languages::all.end(), code);
    if (found == languages::all.end()) return std::nullopt;
    // "FRANCE" stands third, so it gives 2 and textIn reads text[2].
    return static_cast<std::size_t>(found - languages::all.begin());
}

std::string_view textIn(std::string_view code, const TextRow& row, std::string_view fallback) {
    const std::optional<std::size_t> language = languageIndex(code);
    return language ? row.text[*language] : fallback;
}

std::string_view lineIn(std::string_view code, std::span<const TextRow> lines, const TextPick& pick,
                        std::string_view fallback) {
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const TextRow& r) { return r.pick == pick; });
    return found == lines.end() ? fallback : textIn(code, *found, fallback);
}

std::string_view randomLineIn(std::string_view code, std::span<const TextRow> lines, std::string_view breed,
                              int first, int end, std::string_view fallback) {
    const auto ofBreed = [&](const TextRow& r) { return r.pick.breed == breed; };
    const auto variants = std::count_if(lines.begin(), lines.end(), ofBreed);
    if (!languageIndex(code) || variants == 0) return fallback;
    // A lone row is taken whatever its number, so [first, end) plays no part.
    if (variants == 1) return textIn(code, *std::find_if(lines.begin(), lines.end(), ofBreed), fallback);
    // The pick has no key, so a row with a key is counted above but never matches here.
    return lineIn(code, lines, {.breed = breed, .line = engine::Random::range(first, end)}, fallback);
}

} // namespace paw
