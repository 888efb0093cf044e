/*
 * Probes the gift id set on both sides of its edges, such as 9013 against 9014 and 9903 against
 * 9904.
 */
#include "game/cloud/GiftItems.hpp"

#include <gtest/gtest.h>

namespace paw {
namespace {

TEST(GiftItems, TheCatalogueAndTheSocialIdsAndNothingElse) {
    const std::set<int> ids = giftItemIds();
    for (int id : {1, 40, 101, 300, 9000, 9013, 9900, 9901, 9902, 9903, 9995, 9997})
        EXPECT_TRUE(ids.contains(id)) << id;
    for (int id : {0, 7, 1021, 8999, 9014, 9904, 9994, 9998, 123456})
        EXPECT_FALSE(ids.contains(id)) << id;
}

} // namespace
} // namespace paw
