/*
 * Decides whether a gift may carry an item in a given quantity, both passed as text. The item must
 * read as a plain number found in the set given at construction, and its id then picks which
 * quantities pass.
 */
#include "cloud/GiftRules.hpp"

#include <charconv>
#include <optional>

namespace paw::cloud {

namespace {

constexpr int kEmojiFirst = 9000;
constexpr int kEmojiLast = 9013;
constexpr int kLetterFirst = 9902;
constexpr int kLetterLast = 9903;

// Plain decimal digits only: no sign, space or leading zero.
std::optional<int> wholeNumber(std::string_view text) {
    if (text == "0") return 0;
    // At most nine digits, so the value fits a 32-bit int and from_chars cannot overflow; "05" is
    // refused, leaving one spelling per number.
    if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool inRange(std::string_view text, int low, int high) {
    const auto v = wholeNumber(text);
    return v && *v >= low && *v <= high;
}

bool emojiList(std::string_view text) {
    int count = 0;
    while (true) {
        const auto comma = text.find(',');
        // A trailing comma, as in "9000,", leaves an empty last piece, which wholeNumber refuses;
        // repeated ids pass and each one counts.
        if (++count > GiftRules::kMaxEmojis || !inRange(text.substr(0, comma), kEmojiFirst, kEmojiLast))
            return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

bool chickOrPoo(int item) {
    return item == 9900 || item == 9901 || (item >= 9995 && item <= 9997);
}

} // namespace

bool GiftRules::allows(std::string_view item, std::string_view quantity) const {
    const auto id = wholeNumber(item);
    if (!id || !items_.contains(*id)) return false;
    if (*id >= kLetterFirst && *id <= kLetterLast) return quantity == "1" || emojiList(quantity);
    if (chickOrPoo(*id)) return inRange(quantity, 1, kMaxColour);
    return quantity == "1";
}

} // namespace paw::cloud
