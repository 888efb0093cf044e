#pragma once

#include "engine/math/Math.hpp"

#include <memory>

namespace paw::engine {
class Text;
}

namespace paw::platform {

class TextPainter;

// The room a label's words take as the window lays them out, for code that sizes or checks what it
// shows without drawing it.
class LabelMeasure {
public:
    LabelMeasure();
    ~LabelMeasure();
    LabelMeasure(const LabelMeasure&) = delete;
    LabelMeasure& operator=(const LabelMeasure&) = delete;

    // The pixels the words need, width of the longest line by the lines' height, laid out in a box
    // of `box` pixels at `scale` pixels per UI unit.
    engine::Vector2 need(const engine::Text& text, engine::Vector2 box, float scale);

private:
    std::unique_ptr<TextPainter> painter_;
};

} // namespace paw::platform
