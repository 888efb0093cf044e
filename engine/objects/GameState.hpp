#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace paw::engine {

// What one running game keeps for itself: one object of each state type, made when first asked
// for and gone with the world, so a second game in the process starts from nothing of the first.
class GameState {
public:
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Every read of a class-wide state name comes here: the object once made is one look-up away.
    template <class T> T& get() {
        const std::size_t slot = slotOf<T>();
        if (slot < slots_.size()) [[likely]]
            if (void* held = slots_[slot].get()) [[likely]]
                return *static_cast<T*>(held);
        return make<T>(slot);
    }

    void clear() { slots_.clear(); }

    // The running world's state, kept here so that finding it costs no call.
    static GameState& running() { return running_ ? *running_ : detached(); }

private:
    friend class World;
    static inline GameState* running_ = nullptr;
    static GameState& detached();

    template <class T> T& make(std::size_t slot) {
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        std::shared_ptr<void>& held = slots_[slot];
        held = std::make_shared<T>();
        return *static_cast<T*>(held.get());
    }
    static std::size_t nextSlot();
    template <class T> static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    std::vector<std::shared_ptr<void>> slots_;
};

// The running world's state (kept by World).
inline GameState& currentGameState() {
    return GameState::running();
}

} // namespace paw::engine
