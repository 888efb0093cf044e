#pragma once

#include "engine/math/Utf8.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace paw::engine {

// Lower case of the ASCII letters; other bytes (the rest of UTF-8) stay as they are.
inline std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The text in 16-bit units, as lengths and edit distances of the stored texts count them; a byte
// that starts no character counts as the one U+FFFD it becomes.
inline std::u16string utf16Units(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        char32_t point = 0;
        const size_t length = decodeUtf8(text, i, point);
        if (length == 0) point = 0xFFFD;
        if (point >= 0x10000) {
            point -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (point >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
        i += length > 0 ? length : 1;
    }
    return out;
}

} // namespace paw::engine
