#pragma once

#include "engine/math/Check.hpp"

#include <memory>

namespace paw::engine {

// Every object carries a life token; a Ref sees whether its target still exists,
// so a component can hold on to another object across frames without dangling.
using LifeToken = std::shared_ptr<const bool>;

template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target_) life_ = target_->lifeToken();
    }
    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const {
        T* t = get();
        PAW_DEBUG_CHECK(t, "Ref: dereferenced an object that is gone");
        return *t;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> life_;
};

} // namespace paw::engine
