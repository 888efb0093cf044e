// The small parsers of raw JSON values as the database renders them: bare integers, texts in
// double quotes, arrays in square brackets without spaces. Each refuses what it cannot read whole.
#include "game/cloud/CloudGet.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace paw {

namespace {

// Pieces between commas, each a whole 32-bit integer; an empty text has none.
std::optional<CloudGet::IntArray> splitIntegers(std::string_view text) {
    CloudGet::IntArray out;
    if (text.empty()) return out;
    while (true) {
        const size_t comma = text.find(',');
        // When no comma is left, substr with npos takes the whole rest, so the last piece is read
        // like the others.
        const auto piece = CloudGet::convertJsonToIntWithoutBrackets(text.substr(0, comma));
        if (!piece) return std::nullopt;
        out.push_back(*piece);
        // The end is judged by the comma, not by what remains after it, so a trailing comma leaves
        // an empty piece that fails: "1,2" gives 1 and 2, "1,2," is refused.
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

// Takes off the last character when there is a space, which suits a single space at the end:
// "[1,2] " becomes "[1,2]".
std::string_view dropLastWhenSpaced(std::string_view text) {
    if (text.find(' ') != std::string_view::npos && !text.empty()) text.remove_suffix(1);
    return text;
}

} // namespace

std::string CloudGet::removeQoutationMarks(std::string_view text) {
    while (text.starts_with('"'))
        text.remove_prefix(1);
    while (text.ends_with('"'))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<std::int32_t> CloudGet::convertJsonToIntWithoutBrackets(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error covers empty text and overflow such as 2147483648, the end
    // pointer covers text after the digits such as 12a.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<CloudGet::IntArray> CloudGet::intPieces(std::string_view text) {
    text = dropLastWhenSpaced(text);
    if (text.find('[') != std::string_view::npos) {
        // Sizes are unsigned, so without this test the subtraction below would wrap for a lone
        // bracket.
        if (text.size() < 2) return std::nullopt;
        text = text.substr(1, text.size() - 2);
    }
    return splitIntegers(text);
}

// Drops brackets and braces wherever they stand, so nested arrays come out flat: "[[1,2],[3]]"
// gives 1, 2 and 3.
std::optional<CloudGet::IntArray> CloudGet::convertJsonToIntArray(std::string_view text) {
    std::string kept;
    for (char c : dropLastWhenSpaced(text))
        if (c != '[' && c != ']' && c != '{' && c != '}') kept += c;
    return splitIntegers(kept);
}

// Trims the ends only, spaces before brackets, so a bracket left in the middle makes its piece
// unreadable and the whole text is refused.
std::optional<CloudGet::IntArray> CloudGet::convertJsonToIntArrayAchivements(std::string_view text) {
    auto trim = [&text](std::string_view chars) {
        const size_t first = text.find_first_not_of(chars);
        text = first == std::string_view::npos ? std::string_view() : text.substr(first);
        // On an empty text the search returns npos, and npos + 1 wraps to 0, which keeps the text
        // empty.
        text = text.substr(0, text.find_last_not_of(chars) + 1);
    };
    trim(" ");
    trim("[]{}");
    return splitIntegers(text);
}

std::optional<float> CloudGet::convertJsonToFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so a value that is not finite has to be refused
    // separately.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Pads the number to three digits, so 7 gives "Level.007.StarsCount". The buffer holds the longest
// int as well.
std::string CloudGet::GetLevelKey(int number) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", number);
    return key;
}

} // namespace paw
