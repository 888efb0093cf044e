#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::cloud {

// The two databases of the store: one node per player, and the content every player reads.
enum class Database { Main, World };
std::string_view databaseName(Database db);
std::optional<Database> databaseNamed(std::string_view name);

// A node's place from the root: "a/b/c", leading and trailing slashes ignored; the root is empty.
struct NodePath {
    std::vector<std::string> keys;

    // Nullopt when a key is not valid (see validKey) or the path has an empty step ("a//b").
    static std::optional<NodePath> parse(std::string_view text);
    std::string text() const;
    bool isRoot() const { return keys.empty(); }
    // This path is the other or one of its ancestors.
    bool contains(const NodePath& other) const;
    NodePath child(std::string key) const;
    // The keys' sorting forms (see sortingKey) joined by kSortSeparator, which sorts below both
    // markers: by these, a node's subtree is one range, its children in the default order.
    std::string sortKey() const;
    static constexpr char kSortSeparator = '\x01';
};

} // namespace paw::cloud
