/*
 * Turns one received cloud entry into a list of checked numbers, or into nothing as soon as a part
 * does not fit. The key of the first child is the item id, and that id decides how the quantity
 * text is read: as emoji ids, as a colour or as a count. No state is kept between calls.
 */
#include "game/cloud/gifts/GiftEntry.hpp"

#include "game/cloud/GiftItems.hpp"
#include "game/core/hub/ItemIds.hpp"

#include <charconv>
#include <string>
#include <string_view>

namespace paw {

namespace {
using itemIds::socialItems;

// The number must use up the whole text: "12" gives 12, while "12a", "", "-3" and a value too
// large for 32 bits give none.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool between(int value, socialItems first, socialItems last) {
    return value >= static_cast<int>(first) && value <= static_cast<int>(last);
}

bool isLetter(int item) {
    return between(item, socialItems::normalLetter, socialItems::anonymusLetter);
}

bool isChickOrPoo(int item) {
    return between(item, socialItems::chick1, socialItems::chick2) ||
           between(item, socialItems::poop1, socialItems::poop3);
}

bool isColour(int colour) {
    return colour >= static_cast<int>(itemIds::naughtyItemsColorID::white) &&
           colour <= static_cast<int>(itemIds::naughtyItemsColorID::pink);
}

// Every piece between the commas an emoji id.
std::optional<std::vector<std::int32_t>> emojiList(std::string_view text) {
    std::vector<std::int32_t> codes;
    while (true) {
        const auto comma = text.find(',');
        const auto code = wholeNumber(text.substr(0, comma));
        if (!code || !between(*code, socialItems::emojiA, socialItems::emojiN)) return std::nullopt;
        codes.push_back(*code);
        if (comma == std::string_view::npos) return codes;
        // Drops the piece just read with its comma. After a trailing comma an empty piece is left,
        // which wholeNumber turns down, so the whole list fails.
        text.remove_prefix(comma + 1);
    }
}
} // namespace

std::optional<GiftEntry> readGiftEntry(const cloud::Snapshot& entry) {
    const std::vector<cloud::Snapshot> children = entry.children();
    if (children.empty()) return std::nullopt;
    const cloud::Snapshot& first = children.front();
    const auto item = wholeNumber(first.key());
    if (!item || !giftItemIds().contains(*item)) return std::nullopt;
    const cloud::Snapshot quantity = first.child("quantity");
    // A missing quantity reads as "1": one piece of a plain item, the first colour of a chick or
    // poo, or a letter without emoji.
    const std::string q = quantity.exists() ? quantity.valueText() : "1";
    if (isLetter(*item)) {
        // A message sent without a character comes as "1".
        if (q == "1") return GiftEntry{{*item}, std::nullopt};
        const auto codes = emojiList(q);
        if (!codes) return std::nullopt;
        GiftEntry gift{{*item}, std::nullopt};
        gift.record.insert(gift.record.end(), codes->begin(), codes->end());
        if (q.find(',') != std::string::npos) gift.message = codes;
        return gift;
    }
    const auto count = wholeNumber(q);
    // For a chick or poo the number is a colour and has to lie in the colour range; for other
    // items it is a count, so 0 is refused.
    if (!count || (isChickOrPoo(*item) && !isColour(*count)) || (!isChickOrPoo(*item) && *count < 1))
        return std::nullopt;
    return GiftEntry{{*item, *count}, std::nullopt};
}

} // namespace paw
