/*
 * Percent-encodes and decodes the part of a link after its first "=", copying the key and the "="
 * unchanged. "name=A&B c" becomes "name=A%26B%20c" and decodes back to the same text.
 */
#include "platform/cloud/LinkCodec.hpp"

#include <cctype>

namespace paw::platform {

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string encodeLinkValue(std::string_view link) {
    const auto eq = link.find('=');
    if (eq == std::string_view::npos) return std::string(link);
    std::string out(link.substr(0, eq + 1));
    for (const char ch : link.substr(eq + 1)) {
        // Unsigned, because a byte above 127 may be negative as a char, which neither isalnum nor
        // the index into kHex can take.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// A "%" not followed by two hex digits stays as it is.
std::string decodeLinkValue(std::string_view link) {
    const auto eq = link.find('=');
    if (eq == std::string_view::npos) return std::string(link);
    std::string out(link.substr(0, eq + 1));
    const std::string_view value = link.substr(eq + 1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The bound keeps both digits inside the value: a "%4" at the end is copied as it is.
        if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
            hexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            // Skips the two digits, so decoded text is not decoded again: "%2541" gives "%41", not
            // "A".
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace paw::platform
