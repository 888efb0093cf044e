#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace paw::engine {

// The listeners of a UI control. Each listener has an owner (a component or an object) and is
// dropped with it, so none outlives what it captures.
template <class... Args> class UiEvent {
public:
    template <class Owner> void addListener(Owner& owner, std::function<void(Args...)> fn) {
        listeners_.push_back({owner.lifeToken(), std::move(fn)});
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.life.expired(); });
        // A listener may add or clear listeners: the change counts from the next call.
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (!l.life.expired()) l.fn(args...);
    }

private:
    struct Listener {
        std::weak_ptr<const bool> life;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
};

} // namespace paw::engine
