#pragma once

#include "cloud/Tree.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace paw::cloud {

// A leaf's value as its type; monostate where there is nothing or an object.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// A node as read once or reported by a listener.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::string key, Tree tree) : key_(std::move(key)), tree_(std::move(tree)) {}

    bool exists() const { return !tree_.is_null(); }
    // The last step of the node's path; empty for the root.
    const std::string& key() const { return key_; }
    // In the database's order (see keyLess).
    std::vector<Snapshot> children() const;
    std::size_t childrenCount() const { return tree_.is_object() ? tree_.size() : 0; }
    // A node below this one, "a/b" going two steps; an absent one when there is nothing there.
    Snapshot child(std::string_view path) const;
    Value value() const;
    // A text leaf as it is, a number or bool as JSON writes it; empty for nothing or an object.
    std::string valueText() const;
    std::string rawJson() const { return renderRaw(tree_); }
    const Tree& tree() const { return tree_; }

private:
    std::string key_;
    Tree tree_;
};

} // namespace paw::cloud
