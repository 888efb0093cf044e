#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::cloud {

// A database value: a scalar (text, integer, float, bool) or an object of keyed children, in the
// order they were written (raw JSON reads back as it was written). Kept in its canonical form: no
// nulls, no empty objects, no arrays (a list is children keyed 0..n-1). Null means "nothing here".
using Tree = nlohmann::ordered_json;

constexpr std::size_t kMaxRawBytes = 64 * 1024;
constexpr int kMaxDepth = 32;
// Longer keys and paths do not fit the database's indexes; wider objects make parsing slow.
constexpr std::size_t kMaxKeyBytes = 768;
constexpr std::size_t kMaxPathBytes = 2048;
constexpr std::size_t kMaxMembers = 4096;

// JSON text looked at before it is parsed, in one pass without recursion: why it may not be parsed
// (nested deeper than `maxDepth`, or an object or list of more than kMaxMembers members); nullopt
// when it may.
std::optional<std::string> tooComplex(std::string_view text, int maxDepth);
// A value to be stored at a path whose text has `base` bytes: false (and why) when it is nested
// deeper than kMaxDepth or a leaf's path would be longer than kMaxPathBytes. Walks without recursion.
bool withinLimits(const Tree& value, std::size_t base, std::string& why);

// A key may not hold ".", "/", "#", "$", "[", "]" or control characters, is never empty and
// has at most kMaxKeyBytes bytes.
bool validKey(std::string_view key);
// The database's order of children: keys that are 32-bit integers first, by value, then the rest
// byte by byte.
bool keyLess(std::string_view a, std::string_view b);
// The key as text whose byte order is that order: integers as a marker and eight hex digits, the
// rest as another marker and the key. Both markers sort below every byte a key may hold.
std::string sortingKey(std::string_view key);
std::vector<std::string> orderedKeys(const Tree& tree);

// Raw JSON as a client writes it: refused (nullopt, `why` says what is wrong) when over 64 KB,
// deeper than 32, malformed, or with a key that is not valid.
std::optional<Tree> parseRaw(std::string_view text, std::string& why);
// Compact JSON: members in the order written, children keyed 0..n-1 as an array, text
// above 127 as \u escapes, floats in the shortest form that reads back.
std::string renderRaw(const Tree& tree);
// JSON between a server and its clients: objects stay objects, even with keys 0..n-1.
std::string renderWire(const Tree& tree);
// The canonical form of a value built in code; nullopt when a key is not valid.
std::optional<Tree> canonical(const Tree& value);

} // namespace paw::cloud
