#pragma once

#include <string>

namespace paw::platform {

// A text handed to the share sheet with its title, as the game gave them.
struct SharedText {
    std::string title;
    std::string text;
    bool operator==(const SharedText&) const = default;
};

} // namespace paw::platform
