/*
 * Builds the set of ids from a scan of the catalogue's gift range and three social ranges, both
 * ends of each included.
 */
#include "game/cloud/GiftItems.hpp"

#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
constexpr const char* kNoItem = "noItemHere";
}

std::set<int> giftItemIds() {
    using itemIds::socialItems;
    using itemIds::socialItemsLimits;
    std::set<int> ids;
    // Ids in this range that have no picture name are gaps and stay out.
    for (int item = static_cast<int>(socialItemsLimits::giftsStart);
         item <= static_cast<int>(socialItemsLimits::giftsStop); ++item)
        if (ReturnInfo::getItemImgName(item) != kNoItem) ids.insert(item);
    // The social ranges go in whole, with no picture lookup.
    for (auto [first, last] : {std::pair{socialItems::emojiA, socialItems::emojiN},
                               std::pair{socialItems::chick1, socialItems::anonymusLetter},
                               std::pair{socialItems::poop1, socialItems::poop3}})
        for (int item = static_cast<int>(first); item <= static_cast<int>(last); ++item)
            ids.insert(item);
    return ids;
}

} // namespace paw
