#pragma once

#include "engine/objects/Ref.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace paw::engine {

// A list of listeners, each bound to the life of its owner: a destroyed owner is never called.
template <class... Args> class Signal {
public:
    template <class Owner> void connect(Owner& owner, std::function<void(Args...)> fn) {
        slots_.push_back({&owner, owner.lifeToken(), std::move(fn)});
    }
    void disconnect(const void* owner) {
        for (Slot& s : slots_)
            if (s.owner == owner) s.owner = nullptr;
        sweep();
    }
    void emit(Args... args) {
        // Listeners may connect or disconnect while being called: the ones connected meanwhile wait
        // for the next emit, the ones disconnected are skipped, and the list is swept once the
        // outermost emit is over. A deque keeps the slots in place while it grows.
        ++emitting_;
        for (size_t i = 0, n = slots_.size(); i < n; ++i) {
            Slot& s = slots_[i];
            if (s.owner && !s.life.expired()) s.fn(args...);
        }
        --emitting_;
        sweep();
    }
    bool empty() const { return slots_.empty(); }

private:
    struct Slot {
        const void* owner; // null once disconnected
        std::weak_ptr<const bool> life;
        std::function<void(Args...)> fn;
    };
    void sweep() {
        if (emitting_ == 0) std::erase_if(slots_, [](const Slot& s) { return !s.owner || s.life.expired(); });
    }
    std::deque<Slot> slots_;
    int emitting_ = 0;
};

} // namespace paw::engine
