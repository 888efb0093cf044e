/*
 * Walks and converts a tree already held in memory, without going back to a store. Children and
 * descendants come out as snapshots with their own copies, so they stay valid after this one is
 * gone.
 */
#include "cloud/Snapshot.hpp"

namespace paw::cloud {

std::vector<Snapshot> Snapshot::children() const {
    std::vector<Snapshot> out;
    for (const std::string& key : orderedKeys(tree_))
        out.emplace_back(key, tree_.at(key));
    return out;
}

Snapshot Snapshot::child(std::string_view path) const {
    const Tree* node = &tree_;
    std::string last(key_);
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string step(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b/" leads to the same node as "a/b", and "" gives this
        // node itself.
        if (step.empty()) continue;
        last = step;
        if (!node->is_object() || !node->contains(step)) return Snapshot(last, Tree());
        node = &node->at(step);
    }
    return Snapshot(last, *node);
}

Value Snapshot::value() const {
    if (tree_.is_boolean()) return tree_.get<bool>();
    // An unsigned number above INT64_MAX would not fit, so 9223372036854775808 falls through to
    // double.
    if (tree_.is_number_integer() && !(tree_.is_number_unsigned() && tree_.get<std::uint64_t>() > INT64_MAX))
        return tree_.get<std::int64_t>();
    if (tree_.is_number()) return tree_.get<double>();
    if (tree_.is_string()) return tree_.get<std::string>();
    return std::monostate{};
}

std::string Snapshot::valueText() const {
    // Returned directly because dump would put quotes around the text.
    if (tree_.is_string()) return tree_.get<std::string>();
    if (tree_.is_null() || tree_.is_object()) return {};
    return tree_.dump();
}

} // namespace paw::cloud
