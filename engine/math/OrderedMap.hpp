#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace paw::engine {

// A small map that remembers insertion order, for the game's dictionaries (achievement counters,
// item stock) whose order must survive a save and a load. Entries live in a vector of pairs in the
// order their keys were first added; a hash index finds them. Assigning to an existing key keeps its
// place; erasing closes the gap, and adding the key again puts it at the end.
//
// Iterators walk the pairs in order and stay valid until the next insertion or erase. Values may be
// changed through them; keys must not be (the index would no longer find them).
// Two maps are equal when they hold the same pairs in the same order.
template <class K, class V, class Hash = std::hash<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        reserve(entries.size());
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_type n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return index_.contains(key); }

    // Adds a default value at the end when the key is new.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }

    // Returns the entry and whether it was added; an existing entry is left as it is.
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = index_.find(key); it != index_.end())
            return {entries_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        index_.emplace(key, entries_.size() - 1);
        return {entries_.end() - 1, true};
    }

    // Replaces the value of an existing key in place, or adds the pair at the end.
    template <class M> std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }

    // Returns the number of entries removed (0 or 1).
    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        const size_type pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (size_type i = pos; i < entries_.size(); ++i)
            index_[entries_[i].first] = i;
        return 1;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_type, Hash> index_;
};

} // namespace paw::engine
