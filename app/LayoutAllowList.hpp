#pragma once

#include "app/LayoutCheck.hpp"

#include <string_view>

namespace paw::app {

// The overlaps the game makes on purpose, each with why: the check leaves them out.
class LayoutAllowList {
public:
    struct Entry {
        LayoutFinding::Kind kind;
        std::string_view element; // an object's name, or "*" for any
        std::string_view other;   // likewise
        std::string_view why;
    };
    static bool allows(const LayoutFinding& finding);
    static const std::vector<Entry>& entries();
};

} // namespace paw::app
