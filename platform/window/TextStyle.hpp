#pragma once

#include "engine/math/Math.hpp"

#include <optional>
#include <string>

namespace paw::platform {

// How a stretch of a label is drawn, as its rich-text tags asked.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<engine::Color> color{}; // none: the label's own colour
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;
};

} // namespace paw::platform
