#pragma once

namespace paw::engine {

// Rows top to bottom, columns left to right: row = value / 3, column = value % 3.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace paw::engine
