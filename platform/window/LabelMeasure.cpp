#include "platform/window/LabelMeasure.hpp"

#include "platform/window/TextLayout.hpp"
#include "platform/window/TextPainter.hpp"

namespace paw::platform {

// With no renderer the painter only lays labels out.
LabelMeasure::LabelMeasure() : painter_(std::make_unique<TextPainter>(nullptr)) {}
LabelMeasure::~LabelMeasure() = default;

engine::Vector2 LabelMeasure::need(const engine::Text& text, engine::Vector2 box, float scale) {
    const TextPainter::LabelLayout& laid = painter_->layoutOf(text, SDL_FRect{0, 0, box.x, box.y}, scale);
    return {static_cast<float>(TextLayout::widest(laid.lines)),
            static_cast<float>(laid.lines.size()) * static_cast<float>(painter_->lineSkip(laid.pixels))};
}

} // namespace paw::platform
