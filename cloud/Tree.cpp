#include "cloud/Tree.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace paw::cloud {

namespace {

std::optional<std::int32_t> integerKey(std::string_view key) {
    // Only the canonical text of a number: "01" and "+1" are ordinary keys.
    if (key.empty() || key == "-" || (key.size() > 1 && key[0] == '0') || key.starts_with("-0"))
        return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// `keys` in the database's order.
bool isList(const Tree& tree, const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != std::to_string(i)) return false;
    return !keys.empty() && tree.size() == keys.size();
}

// Null when the value holds nothing; throws on a bad key or number.
Tree canonicalOrThrow(const Tree& value) {
    if (value.is_array()) {
        Tree out = Tree::object();
        for (std::size_t i = 0; i < value.size(); ++i) {
            Tree child = canonicalOrThrow(value[i]);
            if (!child.is_null()) out[std::to_string(i)] = std::move(child);
        }
        return out.empty() ? Tree() : out;
    }
    if (value.is_object()) {
        Tree out = Tree::object();
        for (const auto& [key, child] : value.items()) {
            if (!validKey(key)) throw std::invalid_argument("a key is not allowed");
            Tree c = canonicalOrThrow(child);
            if (!c.is_null()) out[key] = std::move(c);
        }
        if (out.empty()) return Tree();
        // A list is held in its order whatever order its members were given in.
        const std::vector<std::string> keys = orderedKeys(out);
        if (!isList(out, keys)) return out;
        Tree list = Tree::object();
        for (const std::string& key : keys)
            list[key] = std::move(out[key]);
        return list;
    }
    // JSON has no form for infinity: a number too large to hold is refused, not turned into null.
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        throw std::invalid_argument("a number is out of range");
    return value;
}

void render(const Tree& tree, std::string& out) {
    if (!tree.is_object()) {
        out += tree.dump(-1, ' ', true, Tree::error_handler_t::replace);
        return;
    }
    const std::vector<std::string> ordered = orderedKeys(tree);
    if (isList(tree, ordered)) {
        out += '[';
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            if (i) out += ',';
            render(tree.at(ordered[i]), out);
        }
        out += ']';
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [key, child] : tree.items()) {
        if (!first) out += ',';
        first = false;
        out += Tree(key).dump(-1, ' ', true, Tree::error_handler_t::replace);
        out += ':';
        render(child, out);
    }
    out += '}';
}

} // namespace

std::optional<std::string> tooComplex(std::string_view text, int maxDepth) {
    // Members of each open object or list: commas seen at its level.
    std::vector<std::size_t> members;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (static_cast<int>(members.size()) >= maxDepth)
                return "nested deeper than " + std::to_string(maxDepth);
            members.push_back(1);
        } else if (c == ']' || c == '}') {
            if (!members.empty()) members.pop_back();
        } else if (c == ',' && !members.empty()) {
            if (++members.back() > kMaxMembers)
                return "more than " + std::to_string(kMaxMembers) + " members in one object or list";
        }
    }
    return std::nullopt;
}

bool withinLimits(const Tree& value, std::size_t base, std::string& why) {
    struct At {
        const Tree* node;
        std::size_t pathBytes;
        int depth;
    };
    std::vector<At> open{{&value, base, 0}};
    while (!open.empty()) {
        const At at = open.back();
        open.pop_back();
        if (at.pathBytes > kMaxPathBytes) {
            why = "a path longer than " + std::to_string(kMaxPathBytes) + " bytes";
            return false;
        }
        if (!at.node->is_object() && !at.node->is_array()) continue;
        if (at.depth >= kMaxDepth) {
            why = "a value nested deeper than " + std::to_string(kMaxDepth);
            return false;
        }
        if (at.node->is_array()) {
            for (std::size_t i = 0; i < at.node->size(); ++i)
                open.push_back({&(*at.node)[i], at.pathBytes + 1 + std::to_string(i).size(), at.depth + 1});
            continue;
        }
        for (const auto& [key, child] : at.node->items())
            open.push_back({&child, at.pathBytes + 1 + key.size(), at.depth + 1});
    }
    return true;
}

bool validKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7f || c == '.' || c == '/' || c == '#' || c == '$' || c == '[' || c == ']')
            return false;
    return true;
}

bool keyLess(std::string_view a, std::string_view b) {
    const auto ia = integerKey(a);
    const auto ib = integerKey(b);
    if (ia && ib) return *ia < *ib;
    if (ia || ib) return ia.has_value();
    return a < b;
}

std::string sortingKey(std::string_view key) {
    const auto number = integerKey(key);
    if (!number) return '\x03' + std::string(key);
    static constexpr char digits[] = "0123456789abcdef";
    // Shifted to unsigned, so the byte order of the digits is the order of the values.
    const auto v = static_cast<std::uint32_t>(static_cast<std::int64_t>(*number) - INT32_MIN);
    std::string out(9, '\x02');
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(8 - i)] = digits[(v >> (4 * i)) & 15];
    return out;
}

std::vector<std::string> orderedKeys(const Tree& tree) {
    std::vector<std::string> keys;
    if (!tree.is_object()) return keys;
    for (const auto& [key, child] : tree.items())
        keys.push_back(key);
    std::sort(keys.begin(), keys.end(),
              [](const std::string& a, const std::string& b) { return keyLess(a, b); });
    return keys;
}

std::optional<Tree> parseRaw(std::string_view text, std::string& why) {
    if (text.size() > kMaxRawBytes) {
        why = "raw JSON over 64 KB";
        return std::nullopt;
    }
    // Refused before it is parsed, so a hostile input is never built.
    if (const auto complex = tooComplex(text, kMaxDepth)) {
        why = "raw JSON " + *complex;
        return std::nullopt;
    }
    Tree parsed = Tree::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        why = "malformed raw JSON";
        return std::nullopt;
    }
    auto tree = canonical(parsed);
    if (!tree) why = "a key holds a character that is not allowed, or a number is out of range";
    return tree;
}

std::string renderRaw(const Tree& tree) {
    std::string out;
    render(tree, out);
    return out;
}

std::optional<Tree> canonical(const Tree& value) {
    try {
        return canonicalOrThrow(value);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string renderWire(const Tree& tree) {
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

} // namespace paw::cloud
