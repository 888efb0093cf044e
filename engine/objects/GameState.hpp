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

    template <class T> T& get() {
        const std::size_t slot = slotOf<T>();
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        std::shared_ptr<void>& held = slots_[slot];
        if (!held) held = std::make_shared<T>();
        return *static_cast<T*>(held.get());
    }

    void clear() { slots_.clear(); }

private:
    static std::size_t nextSlot();
    template <class T> static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    std::vector<std::shared_ptr<void>> slots_;
};

// The running world's state (kept by World).
GameState& currentGameState();

} // namespace paw::engine
