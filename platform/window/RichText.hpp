#pragma once

#include "platform/window/TextStyle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// Splits a label's string at its rich-text tags: <b>, <i> and <color=#rrggbb[aa]> or a colour
// name style what they enclose, <size=n> is dropped (sizes stay the label's). Anything else in
// angle brackets, and a closing tag with nothing open, shows as typed; so does everything between
// <noparse> and </noparse>.
class RichText {
public:
    static std::vector<StyledRun> parse(std::string_view text);
    // The text as typed, for a label that shows rich text: a player's name never styles the line.
    static std::string escape(std::string_view typed);
    // #rrggbb, #rrggbbaa or a name ("red", "white", ...), optionally in double quotes.
    static std::optional<engine::Color> parseColor(std::string_view value);
};

} // namespace paw::platform
