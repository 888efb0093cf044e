#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace paw::engine {

// Outside text (typed, read from a file, a link, the save or the cloud) is made valid UTF-8 where
// it enters, so nothing downstream (layout, speech, the state dump, the save) meets a bad byte.

// The byte length of the valid UTF-8 character at `at` and its code point; 0 when the bytes there
// are not one (a stray, overlong, surrogate or cut-off sequence).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& point);

// The text with each byte that starts no valid character replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// Characters of valid UTF-8 text, and the byte length of its first `characters` characters.
std::size_t utf8Characters(std::string_view text);
std::size_t utf8PrefixBytes(std::string_view text, std::size_t characters);

} // namespace paw::engine
