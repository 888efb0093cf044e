/*
 * Converts between slash-joined text and a list of keys, and compares, extends and builds sort
 * keys from such lists. Only parse checks keys; child appends what it is given, so its caller must
 * pass a valid one.
 */
#include "cloud/NodePath.hpp"

#include "cloud/Tree.hpp"

#include <algorithm>

namespace paw::cloud {

std::string_view databaseName(Database db) {
    return db == Database::Main ? "main" : "world";
}

std::optional<Database> databaseNamed(std::string_view name) {
    if (name == "main") return Database::Main;
    if (name == "world") return Database::World;
    return std::nullopt;
}

std::optional<NodePath> NodePath::parse(std::string_view text) {
    // Both "/" and "" end up as the root, with no keys.
    while (text.starts_with('/'))
        text.remove_prefix(1);
    while (text.ends_with('/'))
        text.remove_suffix(1);
    NodePath path;
    while (!text.empty()) {
        const auto slash = text.find('/');
        const std::string_view key = text.substr(0, slash);
        if (!validKey(key)) return std::nullopt;
        path.keys.emplace_back(key);
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
        if (slash != std::string_view::npos && text.empty()) return std::nullopt;
    }
    return path;
}

std::string NodePath::text() const {
    std::string out;
    for (const std::string& key : keys) {
        if (!out.empty()) out += '/';
        out += key;
    }
    return out;
}

bool NodePath::contains(const NodePath& other) const {
    // The size test comes first, as std::equal would otherwise read past the shorter list. Whole
    // keys are compared: "a/b" contains "a/b/c" but not "a/bc".
    return keys.size() <= other.keys.size() && std::equal(keys.begin(), keys.end(), other.keys.begin());
}

NodePath NodePath::child(std::string key) const {
    NodePath out = *this;
    out.keys.push_back(std::move(key));
    return out;
}

std::string NodePath::sortKey() const {
    std::string out;
    for (const std::string& key : keys) {
        // Separators go between keys only, so the root's sort key is empty.
        if (!out.empty()) out += kSortSeparator;
        out += sortingKey(key);
    }
    return out;
}

} // namespace paw::cloud
