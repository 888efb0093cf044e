#include "engine/EventSystem.hpp"

namespace paw::engine {

void EventSystem::dispatch(const InputEvent&) {
    // Pointer routing arrives with the UI model.
}

} // namespace paw::engine
