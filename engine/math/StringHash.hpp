#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace paw::engine {

// Lets a map keyed on strings be searched with a string_view, without making a string first.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace paw::engine
