#pragma once

#include <algorithm>
#include <vector>

namespace paw::engine {

// The live components of one kind, in the order they were added, kept by the components
// themselves so that the painters never search the tree for them.
template <class T> class ComponentList {
public:
    void add(T* c) { items_.push_back(c); }
    void remove(T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

} // namespace paw::engine
