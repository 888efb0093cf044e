/*
 * Decodes and repairs UTF-8 one character at a time. decodeUtf8 holds the full validity check and
 * validUtf8 relies on it, while the two counting functions look only at continuation bytes and so
 * expect text that is already valid.
 */
#include "engine/math/Utf8.hpp"

namespace paw::engine {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

// The caller keeps `at` below the text's size. On a 0 return, point may hold a half-built value.
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(text[at + i])) return 0;
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C1 BF decodes to 0x7F, below the 0x80 a
    // two-byte character must reach.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const std::size_t length = decodeUtf8(text, at, point);
        if (length == 0) {
            out += kReplacement;
            // Skips one byte only, so a good character right after a broken lead survives: E2 41
            // gives U+FFFD and then 'A'.
            ++at;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

std::size_t utf8Characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += isContinuation(c) ? 0 : 1;
    return n;
}

// Stops at the lead byte of the first character beyond the count, so no character is split;
// shorter text gives its whole size.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i)
        if (!isContinuation(text[i]) && seen++ == characters) break;
    return i;
}

} // namespace paw::engine
