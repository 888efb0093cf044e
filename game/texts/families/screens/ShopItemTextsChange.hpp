#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Zaru's lines about the shop and coins and the buy button's word, which LanguageChangeClass holds.
class ShopItemTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view zaruBuyItemsWithCoinsSay(std::string_view language) const;
    std::string_view owlCoinsRandomSay(std::string_view language) const;
    // The item's name follows directly.
    std::string_view buyWord(std::string_view language) const;
};

} // namespace paw
