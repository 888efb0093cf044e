#include "cloud/Store.hpp"

#include <algorithm>

namespace paw::cloud {

std::int64_t Store::write(Database db, const NodePath& path, const Tree& value,
                          const std::function<bool()>& allowed) {
    return transaction([&]() -> std::vector<Write> {
        if (allowed && !allowed()) return {};
        return {{db, path, value}};
    });
}

Tree Store::readFirst(Database db, const NodePath& path, int limit) {
    Tree node = read(db, path);
    const std::vector<std::string> keys = orderedKeys(node);
    for (std::size_t i = static_cast<std::size_t>(std::max(limit, 1)); i < keys.size(); ++i)
        node.erase(keys[i]);
    return node;
}

std::vector<std::optional<std::string>> Store::recordsOf(const std::vector<RecordKey>& keys) {
    std::vector<std::optional<std::string>> out;
    out.reserve(keys.size());
    for (const RecordKey& k : keys)
        out.push_back(record(k.kind, k.key));
    return out;
}

ReadWithRecords Store::readWithRecords(Database db, const NodePath& path, const std::vector<RecordKey>& keys) {
    auto records = recordsOf(keys);
    return {read(db, path), std::move(records)};
}

void Store::placeLeaf(Tree& out, const NodePath& path, const std::string& at, std::string_view leafPath,
                      Tree value) {
    // Below the node: the rest of the path after "at/".
    std::string_view rest(leafPath);
    if (!path.isRoot()) rest.remove_prefix(at.size() + 1);
    Tree* node = &out;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        node = &(*node)[std::string(rest.substr(0, slash))];
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    *node = std::move(value);
}

} // namespace paw::cloud
