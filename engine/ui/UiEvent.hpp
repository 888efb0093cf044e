#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace paw::engine {

// The listeners of a UI control. A listener added with an owner (a component or an object) is
// dropped with that owner; one added without lives as long as the control.
template <class... Args> class UiEvent {
public:
    void addListener(std::function<void(Args...)> fn) { listeners_.push_back({{}, false, std::move(fn)}); }
    template <class Owner> void addListener(Owner& owner, std::function<void(Args...)> fn) {
        listeners_.push_back({owner.lifeToken(), true, std::move(fn)});
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && l.life.expired(); });
        // A listener may add or clear listeners: the change counts from the next call.
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (!l.owned || !l.life.expired()) l.fn(args...);
    }

private:
    struct Listener {
        std::weak_ptr<const bool> life;
        bool owned;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
};

} // namespace paw::engine
