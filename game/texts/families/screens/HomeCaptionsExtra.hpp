#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The captions the home's builders write on its buttons, windows and signs, keyed by the English
// caption (or, where one English word means two things, by a key of its own).
class HomeCaptionsExtra {
public:
    static std::span<const TextRow> textRows();

    // Empty for a key without a row.
    std::string_view homeCaption(std::string_view key, std::string_view izberijezikan) const;
};

} // namespace paw
