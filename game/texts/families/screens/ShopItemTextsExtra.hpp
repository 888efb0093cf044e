#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Names of items, item kinds and shop pages, the shop's lines and the locked-feature window, as
// LanguageClassExtra holds them. Many item names stay English in every language.
class ShopItemTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Shelf kinds 0 to 10; any other kind gives the toys.
    std::string_view itemGeneralNamesBuy(std::string_view language, int item) const;
    // Shop sub-pages 1 to 12; 10 and any other give the meat.
    std::string_view subITemNamesGeneral(std::string_view language, int subItem) const;
    // An item id of the catalogue; an id without a name gives the good-boy treat.
    std::string_view itemSpecificNamesBuy(std::string_view language, int generalItem) const;
    std::string_view shopOfGoods(std::string_view language) const;
    // A shop page by kind and, for food and garden, sub-kind; a kind outside 0 to 10 gives the
    // living room.
    std::string_view storeName(std::string_view language, int generalItem, int MeatVegCand) const;
    std::string_view zaruSayCoinsGet(std::string_view language) const;
    std::string_view purchaseSuccess(std::string_view language) const;
    // 1 the title, 2 before the unlock level, 3 and any other between the level and the price.
    std::string_view lockedFeatureTranslate(std::string_view language, int pos) const;
    std::string_view featureUnlocked(std::string_view language) const;
};

} // namespace paw
