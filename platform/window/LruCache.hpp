#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace paw::platform {

// A map that keeps at most `capacity` entries, dropping the least recently used one to make room.
template <class Key, class Value> class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The entry, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    Value& insert(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            order_.erase(it->second);
            index_.erase(it);
        }
        if (index_.size() == capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, std::move(value));
        index_.emplace(key, order_.begin());
        return order_.front().second;
    }

    size_t size() const { return index_.size(); }
    void clear() {
        index_.clear();
        order_.clear();
    }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    size_t capacity_;
    Entries order_;
    std::map<Key, typename Entries::iterator> index_;
};

} // namespace paw::platform
