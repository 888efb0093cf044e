#pragma once

#include "engine/Ref.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace paw::engine {

// A list of listeners, each bound to the life of its owner: a destroyed owner is never called.
template <class... Args> class Signal {
public:
    template <class Owner> void connect(Owner& owner, std::function<void(Args...)> fn) {
        slots_.push_back({&owner, owner.lifeToken(), std::move(fn)});
    }
    void disconnect(const void* owner) {
        std::erase_if(slots_, [owner](const Slot& s) { return s.owner == owner; });
    }
    void emit(Args... args) {
        // Listeners may connect or disconnect while being called: work on a copy.
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (s.life.expired() || !isConnected(s.owner)) continue;
            s.fn(args...);
        }
        std::erase_if(slots_, [](const Slot& s) { return s.life.expired(); });
    }
    bool empty() const { return slots_.empty(); }

private:
    struct Slot {
        const void* owner;
        std::weak_ptr<const bool> life;
        std::function<void(Args...)> fn;
    };
    bool isConnected(const void* owner) const {
        for (auto& s : slots_)
            if (s.owner == owner) return true;
        return false;
    }
    std::vector<Slot> slots_;
};

} // namespace paw::engine
