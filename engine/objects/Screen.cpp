#include "engine/objects/Screen.hpp"

#include <algorithm>

namespace paw::engine {

Screen::State Screen::state_;

void Screen::reset() {
    state_ = State{};
}

void Screen::setSize(int width, int height) {
    // A zero-sized window (minimised) would divide by zero in every conversion.
    state_.width = std::max(width, 1);
    state_.height = std::max(height, 1);
    state_.safeArea = {0, 0, static_cast<float>(state_.width), static_cast<float>(state_.height)};
}

} // namespace paw::engine
