/*
 * Checks a map that is looked up by key but iterated in the order its keys were first added. The
 * tests mix inserts, overwrites and erases, then compare both views: keysOf() for the order and
 * at() or find() for the values, since the two must agree after a change.
 */
#include "engine/math/OrderedMap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using paw::engine::OrderedMap;

namespace {

template <class K, class V> std::vector<K> keysOf(const OrderedMap<K, V>& m) {
    std::vector<K> out;
    for (const auto& [k, v] : m)
        out.push_back(k);
    return out;
}

} // namespace

TEST(OrderedMap, IteratesInInsertionOrder) {
    OrderedMap<std::string, int> m;
    m["zebra"] = 1;
    m["apple"] = 2;
    m["mango"] = 3;
    EXPECT_EQ(keysOf(m), (std::vector<std::string>{"zebra", "apple", "mango"}));
    m["apple"] = 20; // an existing key keeps its place
    EXPECT_EQ(keysOf(m), (std::vector<std::string>{"zebra", "apple", "mango"}));
    EXPECT_EQ(m.at("apple"), 20);
    EXPECT_EQ(m.size(), 3u);
}

TEST(OrderedMap, FindContainsAt) {
    OrderedMap<int, float> m{{3, 0.5f}, {1, 1.5f}};
    EXPECT_TRUE(m.contains(3));
    EXPECT_FALSE(m.contains(2));
    ASSERT_NE(m.find(1), m.end());
    EXPECT_EQ(m.find(1)->second, 1.5f);
    EXPECT_EQ(m.find(2), m.end());
    // A missing key throws here, while operator[] would add it and change the map.
    EXPECT_THROW(m.at(2), std::out_of_range);
    const auto& c = m;
    EXPECT_EQ(c.at(3), 0.5f);
    EXPECT_EQ(c.find(9), c.end());
}

TEST(OrderedMap, EraseClosesTheGapAndReaddingGoesLast) {
    OrderedMap<int, int> m{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    EXPECT_EQ(m.erase(2), 1u);
    EXPECT_EQ(m.erase(2), 0u);
    EXPECT_EQ(keysOf(m), (std::vector<int>{1, 3, 4}));
    // 3 and 4 have moved up one place, and lookups must follow them: a stale position would return
    // the neighbour's value.
    EXPECT_EQ(m.at(3), 30);
    EXPECT_EQ(m.at(4), 40);
    m[2] = 21;
    EXPECT_EQ(keysOf(m), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(m.at(2), 21);
    // Removes the first entry and then the last, the two ends of the order.
    m.erase(1);
    m.erase(2);
    EXPECT_EQ(keysOf(m), (std::vector<int>{3, 4}));
    EXPECT_EQ(m.find(4)->second, 40);
}

TEST(OrderedMap, OperatorBracketDefaultsAndEmplaceKeepsExisting) {
    OrderedMap<std::string, int> m;
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m["x"], 0);
    ++m["x"];
    EXPECT_EQ(m["x"], 1);
    EXPECT_FALSE(m.try_emplace("x", 5).second);
    EXPECT_EQ(m["x"], 1);
    // False means that no entry was added, not that nothing happened: the value is still
    // overwritten, unlike with try_emplace() above.
    EXPECT_FALSE(m.insert_or_assign("x", 7).second);
    EXPECT_EQ(m["x"], 7);
    EXPECT_TRUE(m.insert_or_assign("y", 8).second);
    EXPECT_EQ(keysOf(m), (std::vector<std::string>{"x", "y"}));
    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(m.contains("x"));
}

TEST(OrderedMap, EqualityIsOrderSensitive) {
    OrderedMap<int, int> a{{1, 1}, {2, 2}};
    OrderedMap<int, int> b{{1, 1}, {2, 2}};
    OrderedMap<int, int> c{{2, 2}, {1, 1}};
    EXPECT_EQ(a, b);
    // Same pairs, other order: not equal, although two std::map objects with these pairs would be.
    EXPECT_NE(a, c);
    b[2] = 3;
    EXPECT_NE(a, b);
}

TEST(OrderedMap, ValuesChangeThroughIterators) {
    OrderedMap<std::string, std::vector<int>> m{{"a", {1}}, {"b", {}}};
    // Binding by reference is what lets push_back() reach the stored vectors, including the one
    // that starts empty.
    for (auto& [k, v] : m)
        v.push_back(9);
    EXPECT_EQ(m.at("a"), (std::vector<int>{1, 9}));
    EXPECT_EQ(m.at("b"), (std::vector<int>{9}));
}
