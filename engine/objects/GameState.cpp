/*
 * Hands out process-wide slot numbers, atomically so that no two calls share one.
 */
#include "engine/objects/GameState.hpp"

#include <atomic>

namespace paw::engine {

std::size_t GameState::nextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace paw::engine
