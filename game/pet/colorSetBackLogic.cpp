/*
 * Reads all three sliders on any change and sets one opaque colour from them.
 */
#include "game/pet/colorSetBackLogic.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/objects/SpriteRenderer.hpp"

#include <cmath>
#include <cstdint>

namespace paw {

float colorSetBackLogic::channelOf(float value) {
    // Out-of-range and non-finite values wrap instead of overflowing the conversion.
    const double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 0;
    // The remainder by 2^32 fits the integer and keeps the low 8 bits: 300.7 becomes 300, then 44,
    // or about 0.173; -1 becomes 255, or 1.
    const auto bits =
        static_cast<std::uint8_t>(static_cast<std::int64_t>(std::fmod(whole, 4294967296.0)) & 0xFF);
    return static_cast<float>(bits) / 255.0f;
}

void colorSetBackLogic::onChangedSlider() {
    if (!sprite) return;
    auto value = [](const engine::Ref<engine::Slider>& s) { return s ? channelOf(s->value()) : 0.0f; };
    sprite->setColor({value(sliderGetR), value(sliderGetG), value(sliderGetB), 1});
}

} // namespace paw
