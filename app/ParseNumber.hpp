#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace paw::app {

// The whole of `s` as a number; nullopt when anything is left over.
template <class T> std::optional<T> parseNumber(std::string_view s) {
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

} // namespace paw::app
