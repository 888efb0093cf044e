#include "platform/window/LruCache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::platform {
namespace {

TEST(LruCacheTest, DropsTheLeastRecentlyUsedEntryWhenFull) {
    LruCache<std::string, int> cache(2);
    cache.insert("a", 1);
    cache.insert("b", 2);
    ASSERT_NE(cache.find("a"), nullptr); // "b" is now the oldest
    cache.insert("c", 3);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
}

TEST(LruCacheTest, InsertingAgainReplacesWithoutGrowing) {
    LruCache<std::string, int> cache(2);
    cache.insert("a", 1);
    cache.insert("a", 5);
    cache.insert("b", 2);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(*cache.find("a"), 5);
}

} // namespace
} // namespace paw::platform
