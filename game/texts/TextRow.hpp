#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

namespace paw {

// Which line of its getter a row holds: a breed's line, a numbered line, a keyed line or a mix of
// them. A getter with a single text leaves it empty.
struct TextPick {
    static constexpr int noLine = INT_MIN;

    std::string_view breed{};
    int line = noLine;
    std::string_view key{};

    friend constexpr bool operator==(const TextPick&, const TextPick&) = default;
};

// Languages whose text in a row is, on purpose, the English one or none at all: names and
// emoticons that stay as they are, a keyword that a language lacks. The data check holds every
// other text to a translation of its own.
enum class Untranslated : std::uint8_t {
    none = 0,
    english = 1,
    german = 2,
    french = 4,
    spanish = 8,
    others = german | french | spanish,
};

constexpr Untranslated operator|(Untranslated a, Untranslated b) {
    return static_cast<Untranslated>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool contains(Untranslated set, Untranslated one) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(one)) != 0;
}

// One text of a getter, in the order of languages::all: "USA", "GERMAN", "FRANCE", "MEXICO".
// Every character counts: a blank where a caller joins, "\n" for a line break, a no-break space
// before French punctuation.
struct TextRow {
    std::string_view getter;
    TextPick pick{};
    std::array<std::string_view, 4> text{};
    Untranslated untranslated = Untranslated::none;
};

// A row whose text is the same in every language.
constexpr TextRow sameInAll(std::string_view getter, TextPick pick, std::string_view text) {
    return {getter, pick, {text, text, text, text}, Untranslated::others};
}

} // namespace paw
