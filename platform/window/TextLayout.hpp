#pragma once

#include "platform/window/TextStyle.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace paw::platform {

struct LaidOutSegment {
    std::string text;
    TextStyle style;
    int x = 0; // from the line's left edge
    int width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutSegment> segments;
    int width = 0;
};

// Breaks styled text into lines: at each line break, and between words where a line would grow
// wider than the wrap width. A word wider than the width alone keeps a line to itself.
class TextLayout {
public:
    using Measure = std::function<int(std::string_view text, const TextStyle& style)>;

    // A wrap width of zero or less never wraps.
    static std::vector<LaidOutLine> lay(const std::vector<StyledRun>& runs, int wrapWidth,
                                        const Measure& measure);
    static int widest(const std::vector<LaidOutLine>& lines);
};

} // namespace paw::platform
