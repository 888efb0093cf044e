/*
 * Writes the slider's current value into the text field each time setText is called.
 */
#include "game/core/settings/sliderShowValue.hpp"

#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <charconv>
#include <string>

namespace paw {

void sliderShowValue::setText() {
    if (!sliderIs || !textSet) return;
    std::array<char, 32> digits{};
    // The shortest form of a number fits well within 32 characters. No terminator is written, so
    // the string is built from the end pointer.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), sliderIs->value());
    textSet->setText(std::string(digits.data(), result.ptr));
}

} // namespace paw
