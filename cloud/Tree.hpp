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

// A key may not hold ".", "/", "#", "$", "[", "]" or control characters, and is never empty.
bool validKey(std::string_view key);
// The database's order of children: keys that are 32-bit integers first, by value, then the rest
// byte by byte.
bool keyLess(std::string_view a, std::string_view b);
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
